/*
 * Builds the splash under one root: first the global managers, then a canvas at the loading order
 * with a SplashDirector on it. The director's fields are filled with the panel, logo, bar and
 * labels as they are made, and it drives them from there.
 */
#include "scenes/splash/splash_scene.h"

#include "app/shell/splash_director.h"
#include "scenes/managers/global_managers.h"
#include "scenes/widgets/widgets.h"

namespace bawl {

void SplashScene(Node& root) {
  using namespace widgets;
  GlobalManagers(root.AddChild("GlobalDirectors"));

  Canvas& canvas = ScreenCanvas(root, "SplashCanvas", kLoadingOrder);
  auto& director = canvas.node().Add<SplashDirector>();
  director.canvasScaler = canvas;

  Node& panel = Group(canvas.node(), "PanelSplash");
  director.panelSplash = MakePanel<PanelTransitions>(panel);
  director.panelSplash->HandleLastPanel = false;
  Backdrop(panel, "Sky", "backdrop_splash");

  Alive(Picture(panel, "Dolls", "splash_dolls", At({0, -230}, {1500, 600})), {.bob = {0, 6}, .period = 4});

  // The director gets the group, while the idle motion moves only the picture inside it. The two
  // therefore don't compete for one node's position.
  director.logo = Group(panel, "Logo", At({0, 270}, {1200, 520}));
  Alive(Picture(*director.logo, "Picture", "logo"), {.bob = {0, 8}, .rock = 1, .period = 3.2f});

  director.loadingBar = Bar(panel, "Bar", Tint::Pink, At({0, -385}, {900, 88}));
  director.loadingBar->SetFillAmount(0);
  director.loading = Text(panel, "Loading", TextStyle::Body, At({0, -456}, {900, 60}));
  // Only this label hugs a screen edge, so only it goes inside the safe area.
  director.versionText = Text(SafeArea(panel), "Version", TextStyle::Note, At(kBottomRight, {-110, 44}, {180, 48}));
}

}  // namespace bawl
