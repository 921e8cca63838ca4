/*
 * Builds the JSON for both requests and sends it through one coroutine, Post, whose result decides
 * what follows. To send a poster, SendEmail shows the loading panel, puts the poster before its
 * camera, captures it at the end of the frame, and posts it as a JPEG in Base64. Only a success
 * leads on to the caller's callback or to the message that the e-mail was sent.
 */
#include "services/parents/panel_child_selection.h"

#include <nlohmann/json.hpp>

#include "app/menu/panel_loading.h"
#include "app/player/player_manager.h"
#include "app/shell/game_manager.h"
#include "app/shell/menu_director.h"
#include "core/util/base64.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/text/localization.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_parents.h"
#include "services/parents/panel_parents_main.h"
#include "services/web/fetch.h"

namespace bawl {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kJpegQuality = 75;

// Names are typed by hand, and by default `dump` throws on text that is not valid UTF-8. Here the
// bad bytes are replaced instead. The -1 keeps the body on one line.
std::string Compact(const Json& body) { return body.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ToJson(const PanelChildSelection::UserData& user) {
  Json children = Json::array();
  for (const UserManager::ChildInfo& child : user.children) {
    children.push_back({{"name", child.name}, {"age", child.age}});
  }
  return Compact({{"email", user.email}, {"children", children}});
}

std::string ToJson(const PanelChildSelection::CreativityData& poster) {
  return Compact({{"email", poster.email}, {"locale", poster.locale}, {"creativity", poster.creativity}});
}

}  // namespace

void PanelChildSelection::Setup() {
  panelChildList->Setup(true);
  // SelectChild also calls this to move the check mark, when the panel is already open and needs
  // no second showing.
  if (!IsActive()) Show(0);
}

void PanelChildSelection::UpdateUserData(Callback successfulAction) {
  GameManager::instance->StartRoutine(UpdateUserDataRoutine(std::move(successfulAction)));
}

// The callback is taken by value, so it lives in the coroutine until the answer comes, long after
// the caller has returned.
Routine PanelChildSelection::UpdateUserDataRoutine(Callback successfulAction) {
  const UserManager& account = *PlayerManager::instance->userManager;
  // The service does expect two slashes.
  const bool sent = co_await Post("//client", ToJson(UserData{account.email, account.children}));
  if (sent && successfulAction) successfulAction();
}

void PanelChildSelection::OnSendEmail() {
  AnalyticsManager::ReportInteraction("email_send");
  GameManager::instance->StartRoutine(SendEmail());
}

Routine PanelChildSelection::SendEmail() {
  ParentsInteractionEvent("send_poster").Log();
  const Ref<MenuDirector> menu = MenuDirector::instance;
  menu->panelLoading->ShowDefaultPanel(0);
  menu->posterUICamera->targetTexture = renderTexture;
  menu->ActivatePoster(true);
  // The poster has only just been activated. The wait lets the frame finish with it in place, and
  // it is put away only after the picture has been taken.
  co_await EndOfFrame();
  texture2D = ToTexture2D(*renderTexture);
  menu->ActivatePoster(false);

  const CreativityData poster{PlayerManager::instance->userManager->email, engine().localization().language(),
                              EncodeBase64(texture2D.EncodeJpeg(kJpegQuality))};
  const bool sent = co_await Post("/creativity/", ToJson(poster));
  // Runs after a failure as well, so the parent gets the screen back either way.
  menu->panelLoading->Hide();
  if (sent) PanelParents::instance().panelParentsMain->OnEmailSentOK();
}

// `rTex` gives only the size. The picture itself comes from the poster camera, which SendEmail has
// pointed at the same texture beforehand.
Image PanelChildSelection::ToTexture2D(const Texture& rTex) const {
  return MenuDirector::instance->posterUICamera->Capture(rTex.size());
}

// Both strings are taken by value, since the coroutine may outlive a caller's temporaries. The
// path is joined to the service's address as it is, so it has to bring its own leading slash.
Task<bool> PanelChildSelection::Post(std::string path, std::string json) {
  const platform::Platform& device = engine().platform();
  const std::string service = device.settings.Get("webServiceAddress");
  // Without an address no request is made, and the caller sees the same false as for a request
  // that failed.
  if (service.empty()) {
    log::Info("POST {}: no web service is set up", path);
    co_return false;
  }
  const platform::HttpResponse answer =
      co_await Fetch(device.http, {.url = service + path, .body = std::move(json), .timeout = requestTimeout});
  log::Info("POST {}: status {}", path, answer.status);
  if (!answer.ok()) log::Error("POST {} failed: {}", path, answer.error);
  co_return answer.ok();
}

}  // namespace bawl
