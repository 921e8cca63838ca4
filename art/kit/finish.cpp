/*
 * Builds finishes by copying and changing: each method returns an altered copy and leaves its own
 * finish as it was, so one finish can be the base of many. The presets chain from Matte, and a
 * later Set of the same property replaces the earlier value. Each is renamed because the exporter
 * keeps one material per name.
 */
#include "art/kit/finish.h"

namespace bawl::art {

Finish Finish::Named(std::string newName) const {
  Finish changed = *this;
  changed.name = std::move(newName);
  return changed;
}

Finish Finish::Shader(std::string newShader) const {
  Finish changed = *this;
  changed.shader = std::move(newShader);
  return changed;
}

Finish Finish::Blended(std::string mode) const {
  Finish changed = *this;
  changed.blend = std::move(mode);
  return changed;
}

Finish Finish::Set(const std::string& property, Value value) const {
  Finish changed = *this;
  changed.properties[property] = std::move(value);
  return changed;
}

Finish Matte() { return Finish{.name = "Matte"}.Gloss(0.06f); }
Finish Satin() { return Matte().Named("Satin").Gloss(0.3f); }
Finish Glossy() { return Matte().Named("Glossy").Gloss(0.75f); }
Finish Glowing() { return Matte().Named("Glowing").Set("_Glow", 1.0f); }
// Keeps the .75 gloss of Glossy under its new name.
Finish Glass() { return Glossy().Named("Glass").Tint(0xFFFFFF, 0.4f).Blended(); }
Finish Backdrop(const std::string& texture) { return Finish{.name = texture, .shader = "backdrop"}.Texture(texture); }

}  // namespace bawl::art
