#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bawl {

class DataReader;

// The toy shops that the parents' area lists, by language.
struct ShopsSettings {
  static constexpr const char* kFile = "data/shops.json";

  struct ShopInfo {
    std::string icon;  // A sprite.
    std::string url;
  };

  struct LanguageShops {
    std::string languageCode;
    std::vector<ShopInfo> shops;
  };

  // The first language's shops stand in for a language that has no entry.
  const std::vector<ShopInfo>& GetLanguageShops(std::string_view languageCode) const;

  std::vector<LanguageShops> languageShops;
};

void ReadFields(DataReader& in, ShopsSettings& settings);

}  // namespace bawl
