// Chooses the child whose name goes on a poster, and makes both of the game's requests to its web service: the account,
// and the poster that the service e-mails to the parent. They run on the game manager, so they finish even if the
// parents' area is closed meanwhile. A failure is logged, without anything that the parent typed, and is not retried.
#pragma once

#include "app/player/user_manager.h"
#include "core/ui/panel_transitions.h"
#include "engine/render/image.h"

namespace bawl {

class PanelChildList;
class Texture;

class PanelChildSelection : public PanelTransitions {
 public:
  struct UserData {
    std::string email;
    std::vector<UserManager::ChildInfo> children;
  };
  struct CreativityData {
    std::string email;
    std::string locale;
    std::string creativity;  // A JPEG, in Base64.
  };

  Ref<PanelChildList> panelChildList;
  std::shared_ptr<Texture> renderTexture;  // As big as the picture that is sent.
  Image texture2D;                         // The last poster sent.
  double requestTimeout = 20;              // In seconds.

  void Setup();
  // `successfulAction` may be empty.
  void UpdateUserData(Callback successfulAction);
  void OnSendEmail();

 private:
  Routine UpdateUserDataRoutine(Callback successfulAction);
  Routine SendEmail();
  Image ToTexture2D(const Texture& rTex) const;
  Task<bool> Post(std::string path, std::string json);
};

}  // namespace bawl
