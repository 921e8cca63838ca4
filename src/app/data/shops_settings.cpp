/*
 * Reads the shops of each language and picks the list for a language code.
 */
#include "app/data/shops_settings.h"

#include "app/data/data_reader.h"
#include "app/data/lookup.h"

namespace bawl {

const std::vector<ShopsSettings::ShopInfo>& ShopsSettings::GetLanguageShops(std::string_view languageCode) const {
  // The whole code has to match. With entries for "es" and "en", the code "en-GB" matches neither
  // and gets the "es" shops, as the first entry.
  const LanguageShops* entry = FindRecord(languageShops, languageCode, &LanguageShops::languageCode);
  return entry ? entry->shops : languageShops.at(0).shops;
}

static void ReadFields(DataReader& in, ShopsSettings::ShopInfo& shop) {
  in.Required("icon", shop.icon);
  in.Required("url", shop.url);
}

static void ReadFields(DataReader& in, ShopsSettings::LanguageShops& language) {
  in.Required("languageCode", language.languageCode);
  in.Required("shops", language.shops);
}

void ReadFields(DataReader& in, ShopsSettings& settings) {
  in.Required("languageShops", settings.languageShops);
  // GetLanguageShops falls back on entry 0, and at(0) would throw on an empty list.
  if (settings.languageShops.empty()) in.Reject("languageShops", "expected at least one language");
}

}  // namespace bawl
