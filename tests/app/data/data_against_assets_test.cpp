// Holds the game's data against the baked assets: whatever a record names must exist.
#include "app/data/letters_setup_info.h"
#include "app/data/shops_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "tests/support/player_test.h"

namespace bawl {
namespace {

// Gathers whatever is missing in a list instead of failing at the first name, so that one run
// reports every gap.
class DataAgainstAssetsTest : public PlayerTest {
 protected:
  void NeedFile(const std::string& path) {
    if (!engine().resources().Exists(path)) missing.push_back(path);
  }

  void NeedSprite(const std::string& name) {
    if (!atlas->sprites.contains(name)) missing.push_back("the sprite " + name);
  }

  // Takes any table whose records can be bound to an ItemInfo reference, so one loop serves
  // clothes and decorations alike.
  void NeedItems(const auto& table) {
    for (const ItemInfo& item : table) {
      NeedSprite(item.icon());
      NeedFile(item.mesh);
      for (const std::string& material : item.materials) NeedFile(material);
    }
  }

  // A member initialiser may use engine() here because the base fixture is constructed before the
  // members.
  const std::shared_ptr<Atlas> atlas = engine().resources().Load<Atlas>(Atlas::kPath);
  std::vector<std::string> missing;
};

TEST_F(DataAgainstAssetsTest, EveryNameResolves) {
  // NeedSprite dereferences the atlas, so the test has to stop here if it did not load.
  ASSERT_TRUE(atlas);
  for (const BabyData& baby : info().babies) {
    for (const std::string& file : {baby.hair, baby.skinMat, baby.eyebrowsMat}) NeedFile(file);
    // This sprite is looked up by the name of the enum value, not by a field of the record, so
    // renaming a doll calls for renaming its sprite too. The same goes for pets and foods below.
    NeedSprite(ToString(baby.babyName));
    NeedSprite(baby.buttonIcon);
  }
  for (const PetData& pet : info().pets) NeedSprite(ToString(pet.petName));
  for (const FoodItemInfo& food : info().foods) NeedSprite(ToString(food.item));

  NeedItems(info().decorations);
  NeedItems(info().costumes);
  NeedItems(info().bodies);
  NeedItems(info().tops);
  NeedItems(info().shoes);
  NeedItems(info().miscAccesories);
  NeedItems(info().handsAccesories);

  for (const BackgroundItemInfo& background : info().backgrounds) {
    NeedSprite(background.icon);
    NeedSprite(background.image);
  }
  for (const auto& letter : ReadData<LettersSetupInfo>(engine().resources()).lettersSetups) NeedSprite(letter.pattern);
  for (const auto& language : ReadData<ShopsSettings>(engine().resources()).languageShops) {
    for (const auto& shop : language.shops) NeedSprite(shop.icon);
  }
  for (const MinigameData& minigame : info().minigames) {
    NeedSprite(minigame.buttonIcon);
    engine().localization().Translate("MinigameTitle_" + ToString(minigame.minigame));  // A missing term is a fault.
  }

  // The joined list is the failure message, one name to a line.
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "\n"));
}

}  // namespace
}  // namespace bawl
