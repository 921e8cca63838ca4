/*
 * Creates the services around the game and wires them together. AttachOutsideServices hands over
 * the plain objects, while AddOutsideServices builds child nodes whose components do the work.
 * Under "Ads", the controller receives the consent, the banner and finally a network that uses the
 * consent and the ad card. Under "Reminders", two managers share one notifier.
 */
#include "scenes/services/outside_services.h"

#include "engine/engine.h"
#include "platform/outside/http_remote_config.h"
#include "platform/outside/profile_notifier.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "scenes/services/ad_screens.h"
#include "scenes/widgets/widgets.h"
#include "services/ads/ads_bridge.h"
#include "services/ads/ads_controller.h"
#include "services/ads/house/ad_card.h"
#include "services/ads/house/house_ad_network.h"
#include "services/ads/house/house_consent.h"
#include "services/ads/more_apps_button.h"
#include "services/config/qv_remote_config_manager.h"
#include "services/notifications/manager_notifications.h"
#include "services/notifications/notifications.h"
#include "services/startup/gaming_services_manager.h"
#include "services/startup/update_checker.h"

namespace bawl {
namespace {

// An ad lies over all that the game can show.
constexpr int kAdOrder = widgets::kOverlayOrder + 50;

// Connects the form's two buttons to a new consent object. The form must already hold "Allow" and
// "Refuse", so it has to be assembled before this call; it may be inactive.
std::shared_ptr<HouseConsent> AskWith(Node& form) {
  auto consent = std::make_shared<HouseConsent>(form);
  for (const bool allowed : {true, false}) {
    Event<>& click = form.At(allowed ? "Allow" : "Refuse").Require<Button>().onClick;
    // `allowed` is captured by value because the loop variable is gone by the time of a click.
    // `self` is a plain reference, so the handler adds no owner to the shared consent; a
    // shared_ptr captured here would.
    click.Subscribe(*consent, [&self = *consent, allowed] { self.Answer(allowed); });
  }
  return consent;
}

void Ads(Node& root) {
  root.Add<AdsBridge>();
  auto& controller = root.Add<AdsController>();
  Node& canvas = widgets::ScreenCanvas(root, "AdCanvas", kAdOrder).node();
  // The form and, below, the ad card start inactive, so neither covers the game at launch.
  controller.consent = AskWith(canvas.Assemble("Consent", ads::ConsentForm).SetActive(false));
  controller.moreApps = canvas.Assemble("MoreApps", ads::MoreAppsBanner).Require<MoreAppsButton>();
  controller.moreApps->_uriPopup = root.engine().platform().settings.Get("crossPromotionAddress");
  AdCard& card = canvas.Assemble("AdCard", ads::DollCard).SetActive(false).Require<AdCard>();
  // This comes last because the network needs both the consent stored above and the finished card.
  controller.network = std::make_unique<HouseAdNetwork>(controller.consent, card);
}

void Reminders(Node& root) {
  const platform::Platform& device = root.engine().platform();
  auto& manager = root.Add<MobileNotificationsManager>();
  // One notifier serves both managers, so they work on the same notifications.json in the data
  // folder instead of each opening its own.
  manager.notifier =
      std::make_shared<platform::ProfileNotifier>(device.paths.data / "notifications.json", device.clock);
  root.Add<ManagerNotifications>().notifier = manager.notifier;

  manager.notifications = root.Add<Notifications>();
  manager.notifications->isTranslateId = true;
  // The delays are in hours: 168 is 7 x 24. Each entry has its own id but shares the title.
  manager.notifications->notis = {
      {.id = "REMINDER_DAY", .automatic = true, .title = "ReminderTitle", .description = "ReminderDay", .hours = 24},
      {.id = "REMINDER_WEEK", .automatic = true, .title = "ReminderTitle", .description = "ReminderWeek", .hours = 168},
  };
}

}  // namespace

void AttachOutsideServices(Engine& engine) {
  const platform::Platform& device = engine.platform();
  // The engine's platform supplies the HTTP access and the settings, so it must be ready before
  // this is called.
  QVRemoteConfigManager::Attach(std::make_unique<platform::HttpRemoteConfig>(device.http, device.settings));
  UpdateChecker::Attach(engine, std::make_unique<platform::NoStore>());
}

void AddOutsideServices(Node& parent) {
  parent.Assemble("Ads", Ads);
  parent.Assemble("Reminders", Reminders);
  parent.AddChild("OnlineServices").Add<GamingServicesManager>();
}

}  // namespace bawl
