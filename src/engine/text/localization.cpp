/*
 * Looks up texts by term in one table per language, each loaded when first asked for. Translate
 * tries the chosen language, then English, then gives back the term itself. The overload with
 * values fills the slots of that result.
 */
#include "engine/text/localization.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr const char* kEnglish = "en";

}  // namespace

std::shared_ptr<TermTable> TermTable::Load(Resources& resources, const std::string& path) {
  auto table = std::make_shared<TermTable>();
  const nlohmann::json file = nlohmann::json::parse(resources.Read(path));
  // A value that is not a string throws, as does malformed JSON above.
  for (const auto& [term, text] : file.items()) table->terms[term] = text.get<std::string>();
  return table;
}

Localization::Localization(Resources& resources, std::string_view deviceLanguage)
    : resources_(resources), language_(Supports(deviceLanguage) ? deviceLanguage : kEnglish) {}

// The match is exact: "en" is supported, "en-US" is not.
bool Localization::Supports(std::string_view language) { return std::ranges::count(kLanguages, language) > 0; }

const std::string* Localization::Find(const std::string& language, std::string_view term) const {
  std::shared_ptr<TermTable>& table = tables_[language];
  // A table that came back null is asked for again at the next lookup.
  if (!table) table = resources_.Load<TermTable>("data/i18n/" + language + ".json");
  if (!table) return nullptr;
  const auto found = table->terms.find(term);
  return found == table->terms.end() ? nullptr : &found->second;
}

bool Localization::Has(std::string_view term) const { return Find(language_, term) != nullptr; }

std::string Localization::Translate(std::string_view term) const {
  if (const std::string* text = Find(language_, term)) return *text;
  log::Fault("the term \"{}\" is missing in {}", term, language_);
  const std::string* english = Find(kEnglish, term);
  return english ? *english : std::string(term);
}

std::string Localization::Translate(std::string_view term, std::initializer_list<std::string_view> values) const {
  const std::string pattern = Translate(term);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // Slots have one digit, so with two values {1} is replaced and {3} stays as written. A
    // character below '0' wraps to a huge number and fails the size test. At the last character, i
    // + 1 reads the string's terminator, which is allowed.
    if (const auto slot = static_cast<size_t>(pattern[i + 1] - '0'); isSlot && slot < values.size()) {
      text += values.begin()[slot];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace bawl
