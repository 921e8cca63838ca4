/*
 * Chooses a season's address in two passes over one table of languages, and reads the seasons from
 * JSON, where each address needs its key but may be an empty text.
 */
#include "app/data/cinema_info.h"

#include "app/data/data_reader.h"

namespace bawl {

std::string CinemaInfo::Season::GetLocalizeUrl(std::string_view languageCode, std::string_view languageName) const {
  const struct {
    std::string_view code;
    std::string_view partOfName;
    const std::string& url;
  } languages[] = {{"es", "Span", esUrl}, {"en", "Engl", enUrl}, {"de", "Deu", deUrl},
                   {"de", "Germ", deUrl}, {"it", "Ital", itUrl}, {"fr", "Fr", frUrl}};
  // An empty address does not count as a match here, so the search goes on to the name.
  for (const auto& language : languages) {
    if (language.code == languageCode && !language.url.empty()) return language.url;
  }
  // The part may stand anywhere in the name, in this exact case: code "pt" with the name "French"
  // gives frUrl. German has two rows, for "Deutsch" and "German". This pass returns the address
  // even if it is empty.
  for (const auto& language : languages) {
    if (languageName.find(language.partOfName) != languageName.npos) return language.url;
  }
  return {};
}

static void ReadFields(DataReader& in, CinemaInfo::Season& season) {
  in.Required("index", season.index);
  in.Required("esUrl", season.esUrl);
  in.Required("enUrl", season.enUrl);
  in.Required("deUrl", season.deUrl);
  in.Required("itUrl", season.itUrl);
  in.Required("frUrl", season.frUrl);
}

void ReadFields(DataReader& in, CinemaInfo& info) { in.Required("seasons", info.seasons); }

}  // namespace bawl
