/*
 * Puts a poster together from two textures, found by name, and the name of the selected child. The
 * logo and the name can also be refreshed alone, and a tap on the poster opens the list from which
 * another child is chosen.
 */
#include "services/parents/custom_poster.h"

#include <fmt/format.h>

#include "app/player/player_manager.h"
#include "core/util/tolvane_utils.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "services/parents/panel_child_selection.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"

namespace bawl {
namespace {

void ShowPrint(UiImage& image, const std::string& path) {
  const auto print = image.resources().Load<Texture>("textures/" + path + ".png");
  if (print) print->mipmaps = true;  // It is made for paper, and far smaller on screen.
  // A null print is passed on too, so the image does not keep the one it had.
  image.SetTexture(print);
}

}  // namespace

void CustomPoster::Setup(int index) {
  ShowLogo();
  // The number is padded to two digits: 3 loads textures/Posters/Poster_03.png.
  ShowPrint(*poster, fmt::format("Posters/Poster_{:02}", index));
  ShowChildName();
}

void CustomPoster::ShowLogo() {
  // Every language but Spanish gets the English logo.
  ShowPrint(*logo, TolvaneUtils::GetLanguagueCode() == "es" ? "Logos/splash_logo_es" : "Logos/splash_logo_en");
}

void CustomPoster::ShowChildName() {
  childName->SetPlainText(PlayerManager::instance->userManager->GetSelectedChild().name);
}

void CustomPoster::OnClickPoster() { PanelParents::instance().panelParentsMain->panelChildSelection->Setup(); }

}  // namespace bawl
