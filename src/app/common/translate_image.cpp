/*
 * Picks the texture by the game's language whenever the node becomes active, so a language changed
 * while it is active needs another call of Setup.
 */
#include "app/common/translate_image.h"

#include "app/shell/game_manager.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace bawl {

void TranslateImage::Setup() {
  if (!image) image = node().Get<UiImage>();
  const std::string path =
      "textures/Logos/" + imgName + (GameManager::GetLanguagueCode() == "es" ? "_es" : "_en") + ".png";
  image->SetTexture(resources().Exists(path) ? resources().Load<Texture>(path) : nullptr);
}

}  // namespace bawl
