// Everything that is active and has to do with drawing, in the order in which it became active. Each component enters
// and leaves by itself, and always leaves before it is destroyed.
#pragma once

#include <vector>

namespace bawl {

class Camera;
class MeshRenderer;
class Painter;
class StaticScenery;
class VirtualCamera;

struct RenderWorld {
  std::vector<Camera*> cameras;
  std::vector<VirtualCamera*> virtualCameras;
  std::vector<MeshRenderer*> meshes;
  std::vector<StaticScenery*> sceneries;
  std::vector<Painter*> painters;

  // The camera whose picture the screen shows, or null.
  Camera* ScreenCamera() const;
};

}  // namespace bawl
