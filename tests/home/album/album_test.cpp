/*
 * Plays the album by touch, marking dolls and a pet as favourites, and reads the records again
 * after a restart.
 */
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using AlbumTest = IslandTest;

TEST_F(AlbumTest, HeartsToggleAndOutlastARestart) {
  const std::string lastPet = "Cards/" + GameInfoManager::Instance()->pets.back().name;
  Play("tap PanelMain/Album\ntap Cards/Pimbra\ntap Cards/Pimbra\ntap Cards/Zibbet");
  // The last pet may start out of view, so the list is dragged until its card can be touched.
  Play("repeat drag 50%,20% 50%,80% 0.2 ; wait 1 until touchable " + lastPet + "\ntap " + lastPet);
  EXPECT_EQ(CountEvents("favorites_selected"), 2);

  Play("restart\nuntil scene 200-WorldParvenne");
  EXPECT_FALSE(player().babyManager->RecordOf(Structs::Babies::Pimbra).favourite);
  EXPECT_TRUE(player().babyManager->RecordOf(Structs::Babies::Zibbet).favourite);
  EXPECT_TRUE(player().petManager->pets.back().favourite);
}

}  // namespace
}  // namespace bawl
