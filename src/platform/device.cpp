/*
 * Names the player's language and filters the addresses handed to the system. The lookups compare
 * exactly, so they rely on Locale giving the form that NormalizeLocale produces: language in lower
 * case, a hyphen, then the rest in upper case. Launch is reached only through the checks in
 * OpenAddress.
 */
#include "platform/device.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "platform/log.h"

namespace bawl::platform {
namespace {

struct Named {
  std::string_view code;
  std::string_view name;
};

constexpr Named kLanguages[] = {
    {"bg", "Bulgarian"}, {"ca", "Catalan"},  {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},
    {"el", "Greek"},     {"en", "English"},  {"es", "Spanish"},    {"eu", "Basque"},    {"fi", "Finnish"},
    {"fr", "French"},    {"he", "Hebrew"},   {"hr", "Croatian"},   {"hu", "Hungarian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ka", "Georgian"}, {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},   {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sl", "Slovenian"}, {"sr", "Serbian"},  {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},
};

// Only the regions that the game tells apart.
constexpr Named kRegions[] = {
    {"pt-BR", "Brazil"}, {"pt-PT", "Portugal"}, {"es-MX", "Mexico"}, {"es-419", "Latin America"}};

// An unlisted code gives an empty string, which LanguageName takes to mean that there is no region
// to add.
std::string NameOf(std::span<const Named> table, std::string_view code) {
  const auto found = std::ranges::find(table, code, &Named::code);
  return found == table.end() ? std::string() : std::string(found->name);
}

}  // namespace

std::string Device::LanguageCode() const {
  const std::string locale = Locale();
  // Without a hyphen, find gives npos and substr keeps the whole locale.
  return locale.substr(0, locale.find('-'));
}

std::string Device::LanguageName() const {
  const std::string language = NameOf(kLanguages, LanguageCode());
  // Looked up by the whole locale: "pt-BR" gives "Portuguese (Brazil)", while "de-AT" is not
  // listed and stays "German".
  const std::string region = NameOf(kRegions, Locale());
  return region.empty() ? language : language + " (" + region + ")";
}

bool Device::OpenAddress(std::string_view address) {
  const bool known =
      address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
  // Control characters, such as a line break, are refused anywhere in the address.
  if (known && std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); })) {
    return Launch(std::string(address));
  }
  log::Warn("Not opening \"{}\": it is not a web or mail address", address);
  return false;
}

std::string NormalizeLocale(std::string_view text) {
  // Cuts off the encoding, the modifier and any further languages in a list: "pt_BR.UTF-8" leaves
  // "pt_BR", and "de:en" leaves "de".
  std::string locale(text.substr(0, text.find_first_of(".@:")));
  // With no separator the search gives npos, and min turns that into the full length: 2 for "de".
  const size_t languageLength = std::min(locale.find_first_of("_-"), locale.size());
  if (languageLength < 2 || languageLength > 3) return "en";  // "C", "POSIX" or nothing.
  for (size_t i = 0; i < locale.size(); ++i) {
    const auto c = static_cast<unsigned char>(locale[i]);
    // Digits pass through unchanged, so "es_419" becomes "es-419".
    locale[i] = static_cast<char>(c == '_' ? '-' : i < languageLength ? std::tolower(c) : std::toupper(c));
  }
  return locale;
}

}  // namespace bawl::platform
