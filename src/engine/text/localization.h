// Every visible text is a term, looked up in data/i18n/<language>.json. A term that the language lacks is a fault, and
// is answered in English, or else by its own name.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bawl {

class Resources;

// The terms of one language.
struct TermTable {
  std::map<std::string, std::string, std::less<>> terms;

  static std::shared_ptr<TermTable> Load(Resources& resources, const std::string& path);
};

class Localization {
 public:
  static constexpr std::array<std::string_view, 6> kLanguages{"en", "es", "de", "fr", "it", "pt"};

  Localization(Resources& resources, std::string_view deviceLanguage);

  static bool Supports(std::string_view language);
  // The device's language if we have it, and English otherwise.
  const std::string& language() const { return language_; }

  bool Has(std::string_view term) const;
  std::string Translate(std::string_view term) const;
  // Puts `values` in the place of {0}, {1} and so on.
  std::string Translate(std::string_view term, std::initializer_list<std::string_view> values) const;

 private:
  const std::string* Find(const std::string& language, std::string_view term) const;

  Resources& resources_;
  std::string language_;
  mutable std::map<std::string, std::shared_ptr<TermTable>> tables_;
};

}  // namespace bawl
