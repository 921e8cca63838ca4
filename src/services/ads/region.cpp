/*
 * Maps a language and a culture to a region code through an ordered table of rules, falling back
 * to "en".
 */
#include "services/ads/region.h"

#include <algorithm>
#include <vector>

namespace bawl {
namespace {

struct Rule {
  std::vector<std::string_view> languages;  // Empty for any.
  std::vector<std::string_view> cultures;   // Empty for any.
  std::string_view code;
};

// The first that matches wins.
const Rule kRules[] = {
    {{"eu", "ca"}, {}, "es"},
    {{"en"}, {"en-AU", "en-GB"}, "uk_au"},
    {{"pt"}, {"pt-BR"}, "br"},
    {{"en", "pt"}, {}, "en"},
    {{"fr"}, {}, "fr"},
    {{"de"}, {}, "de"},
    {{"it"}, {}, "it"},
    {{"pl"}, {}, "pl"},
    {{"es"},
     {"es-AR", "es-BO", "es-CL", "es-CO", "es-CR", "es-DO", "es-EC", "es-GT", "es-HN", "es-MX", "es-NI", "es-PA",
      "es-PE", "es-PR", "es-PY", "es-SV", "es-US", "es-UY", "es-VE"},
     "la"},
    {{"es"}, {}, "es"},
    {{"tr"}, {}, "tr"},
    {{}, {"gl", "gl-ES"}, "es"},
    {{}, {"quz-BO", "quz-EC", "quz-PE"}, "la"},
    {{}, {"fil-PH"}, "ph"},
};

// Compares whole strings, case included: "es-mx" is not "es-MX".
bool Admits(const std::vector<std::string_view>& allowed, std::string_view value) {
  return allowed.empty() || std::ranges::count(allowed, value) > 0;
}

}  // namespace

// Both lists of a rule must admit their value. "es" with "es-MX" stops at "la", before the general
// "es" rule; "es-ES" is not in that list and goes on to "es".
std::string RegionCode(std::string_view language, std::string_view culture) {
  for (const Rule& rule : kRules) {
    if (Admits(rule.languages, language) && Admits(rule.cultures, culture)) return std::string(rule.code);
  }
  return "en";
}

}  // namespace bawl
