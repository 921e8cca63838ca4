// Visits to the photo booth, played by touch.
#include "app/shell/scene_loader.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "home/directors/game_director.h"
#include "home/doll/baby_skin_manager.h"
#include "home/photos/panel_photos.h"
#include "platform/files.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

using namespace Structs;
using namespace std::chrono;

// Both waits go on past the change of scene, because taps sent while the loading panel or the
// arrival is still under way would not reach the controls.
struct PhotoBoothTest : IslandTest {
  void AwaitBooth() { Play("until scene 6-Photos\nuntil gone PanelLoading"); }
  void AwaitIsland() { Play("until scene 200-WorldParvenne\ninclude parts/settle-on-island.play"); }
};

TEST_F(PhotoBoothTest, ClothesReachTheRecordsOnlyOnAYes) {
  // This reference is used across several scene loads, so the doll's record has to stay where it
  // is in memory.
  BabyInfo& doll = player().babyManager->RecordOf(Babies::Zibbet);
  doll.favourite = true;
  // No comes first: the top is then still kNothing, which shows that trying it on wrote nothing.
  // After a Yes the same check could not tell.
  for (const std::string answer : {"No", "Yes"}) {
    Play("tap PanelMain/Photos");
    AwaitBooth();
    Play("tap Tabs/Babies\ntap Grid/Zibbet\ntap Tabs/Top\ntap Grid/Top002\ntap PanelDresserPhotos/Back");
    // Closing the question is a third answer: it stays in the booth, and Back has to be tapped
    // again to be asked once more.
    Play("tap ApplyChanges/Close\ntap PanelDresserPhotos/Back\ntap ApplyChanges/" + answer);
    AwaitIsland();
    EXPECT_EQ(doll.topId, answer == "Yes" ? ToInt(TopItems::Top002) : BabyInfo::kNothing);
  }
  EXPECT_TRUE(doll.favourite);
  EXPECT_EQ(player().babyManager->RecordOf(Babies::Pimbra).topId, BabyInfo::kNothing);
}

TEST_F(PhotoBoothTest, EachVisitEndsWhereItBegan) {
  Play("tap Pimbra/Enter\ntap PanelGame/Dress\ntap PanelDresser/Camera");
  AwaitBooth();
  // Entered from the dresser, the booth leads back to the house; entered from the island, to the
  // island.
  Play("tap PanelDresserPhotos/Back\ntap ApplyChanges/No\nuntil scene 300-Home\ntap PanelGame/Home");
  AwaitIsland();
  Play("tap PanelMain/Photos");
  AwaitBooth();
  Play("tap PanelDresserPhotos/Back\ntap ApplyChanges/No");
  AwaitIsland();
  // Counted after two round trips, so a scene left loaded by either would show here.
  Play("expect scenes == 2");
}

TEST_F(PhotoBoothTest, AVisitFromTheMakeUpGameKeepsTheFaceAndAsksNothing) {
  // The make-up game is not played; the state it would leave is set by hand, before the load that
  // reads it.
  GameDirector::instance->currentMinigame = MiniGames::MakeUp;
  BabySkinManager::_tusselleMinigame = true;
  PanelPhotos::analyticsCameFromMakeup = true;
  SceneLoader::instance->LoadPhotos(SceneLoader::instance->lastWorldScene());
  AwaitBooth();
  EXPECT_TRUE(*BabySkinManager::_tusselleMinigame);

  Play("expect gone Tabs/Babies\nexpect gone PanelDresserPhotos/Back");
  // No answer to ApplyChanges is tapped here, so the island is reached only if the question is not
  // asked.
  Play("tap PanelDresserPhotos/Camera\ntap PanelPhotos/Back");
  AwaitIsland();
  EXPECT_EQ(GameDirector::instance->currentMinigame, MiniGames::NoGame);
  EXPECT_EQ(CountEvents("photobooth_"), 0);
}

TEST_F(PhotoBoothTest, APhotoIsAScreenfulWithNoButtonsInIt) {
  Play("tap PanelMain/Photos");
  AwaitBooth();
  Play("tap PanelDresserPhotos/Camera\nwait 1.5");
  // The button's place is read while the booth is loaded, since the node is gone once the island
  // is back.
  const IVec2 button(PanelPhotos::instance->node().At("Dress").Position());
  const Image withButtons = engine().renderer().CaptureScreen();
  Play("tap Shutter\ntap PanelPhotos/Back\ntap ApplyChanges/No");
  AwaitIsland();

  const std::filesystem::directory_iterator album(session.device.paths.gallery / "Bawlkins");
  const Image photo = Image::Decode(platform::ReadFile(album->path()).value()).value();
  // The two pictures are compared by pixel coordinates, which needs equal sizes.
  ASSERT_EQ(photo.size(), withButtons.size());
  const auto differenceAt = [&](IVec2 p) {
    return glm::distance(ToColor(photo.At(p.x, p.y)), ToColor(withButtons.At(p.x, p.y)));
  };
  // Where the button stood the pictures must differ; near the lower edge, a quarter of the way
  // across, they must agree, so the photo shows the same view.
  EXPECT_GT(differenceAt(button), 0.2f);
  EXPECT_LT(differenceAt({photo.width() / 4, photo.height() - 8}), 0.05f);
}

TEST(DarkroomTest, TwoPhotosOfOneSecondAreBothKept) {
  const platform::TemporaryFolder folder;
  platform::Gallery gallery(folder.path());
  {
    // The inner block destroys the darkroom before the files are looked for. The name puts the day
    // before the month and pads only the day: 3 May 2025 gives 2025-03-5.
    Darkroom darkroom;
    for (int i = 0; i < 2; ++i) darkroom.Develop(Image(8, 8), sys_days(2025y / 5 / 3) + 14h + 7min + 9s, gallery);
  }
  EXPECT_TRUE(exists(folder.path() / "Bawlkins/QZ-2025-03-5--14-07-09.jpg"));
  EXPECT_TRUE(exists(folder.path() / "Bawlkins/QZ-2025-03-5--14-07-09-2.jpg"));
}

}  // namespace
}  // namespace bawl
