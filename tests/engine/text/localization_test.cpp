/*
 * Checks the translation tables of the game against the English one, and then, on small tables in
 * a temporary folder, how slots are filled and what stands in for a missing text.
 */
#include "engine/text/localization.h"

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, EveryLanguageHoldsTheSameTermsWithTheSameSlots) {
  const auto outline = [&](std::string_view language) {
    std::vector<std::pair<std::string, long>> terms;
    for (const auto& [term, text] :
         engine().resources().Load<TermTable>(fmt::format("data/i18n/{}.json", language))->terms) {
      EXPECT_FALSE(text.empty()) << term << " in " << language;
      // Opening braces are counted as slots, so a translation may put its slots in another order.
      terms.emplace_back(term, std::ranges::count(text, '{'));
    }
    return terms;
  };
  for (const std::string_view language : Localization::kLanguages) {
    EXPECT_THAT(outline(language), testing::ContainerEq(outline("en"))) << language;
  }
}

TEST_F(LocalizationTest, AMissingTermIsAFaultAndFallsBack) {
  // Declared before the Resources that reads from it, so that the folder outlives it.
  const platform::TemporaryFolder folder;
  platform::WriteFile(folder.path() / "data/i18n/en.json", R"({"Bye": "Bye", "Hi": "Hi {0}"})");
  platform::WriteFile(folder.path() / "data/i18n/de.json", R"({"Hi": "{1} {0} {7}"})");
  Resources resources(folder.path());
  const Localization german(resources, "de");

  // A value that was filled in is not searched for slots again, so the given {1} stays, as does
  // {7}, which has no argument.
  EXPECT_EQ(german.Translate("Hi", {"{1}", "Hallo"}), "Hallo {1} {7}");
  EXPECT_EQ(Localization(resources, "ja").Translate("Hi", {"Mia"}), "Hi Mia");
  EXPECT_EQ(german.Translate("Bye"), "Bye");
  // A term that no table holds comes back as itself.
  EXPECT_EQ(german.Translate("Nothing"), "Nothing");
  EXPECT_EQ(log::TakeFaults().size(), 2u);
}

}  // namespace
}  // namespace bawl
