#include "scenes/splash/splash_scene.h"

#include "app/shell/splash_director.h"
#include "scenes/managers/global_managers.h"
#include "scenes/widgets/widgets.h"

namespace bawl {

void SplashScene(Node& root) {
  GlobalManagers(root.AddChild("GlobalDirectors"));

  Canvas& canvas = widgets::ScreenCanvas(root, "SplashCanvas", widgets::kLoadingOrder);
  auto& director = canvas.node().Add<SplashDirector>();
  director.canvasScaler = canvas;
}

}  // namespace bawl
