#include "minigames/onlooker.h"

#include "core/events/events_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/model.h"

namespace bawl {

void Onlooker::WhenStarted() {
  skin->SetSkin(host, false);
  Listen(EventsManager::OnInitGame, [this] { skin->model->anim->SetSalute(); });
  Listen(EventsManager::OnShowVfx, [this](Structs::VfxTypes) { Clap(); });
}

void Onlooker::Clap() { skin->model->anim->SetHands(); }

}  // namespace bawl
