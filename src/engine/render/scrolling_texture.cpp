#include "engine/render/scrolling_texture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/time.h"

namespace bawl {

void ScrollingTexture::WhenActivated() { EveryFrame(Phase::Update, &ScrollingTexture::Scroll); }

void ScrollingTexture::Scroll() {
  if (frozen || speed == Vec2(0)) return;
  // Kept within one width, so that a long ride loses no precision.
  shift = glm::fract(shift + speed * time().Delta());
  MeshRenderer& renderer = node().Require<MeshRenderer>();
  for (size_t i = 0; i < renderer.sharedMaterials().size(); ++i) {
    if (renderer.sharedMaterials()[i]) renderer.material(i).SetVector("_MainTexOffset", Vec4(shift, 0, 0));
  }
}

}  // namespace bawl
