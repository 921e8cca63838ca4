// Promotes the studio's other apps. It downloads their list once, keeps those meant for this region, and on request
// shows the banner of one; each is shown at most once in a run. Nothing in the list is trusted: it cannot name a file
// on this device, or open anything but a web page.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Texture;
class UiImage;

struct PanelApp {
  std::string _id;
  std::string _region;  // Empty for all.
  std::string link;
  bool _bannerActive = false;
  std::string _bannersrc;
  std::shared_ptr<Texture> _banner{};
};

class MoreAppsButton : public Component {
 public:
  std::string _uriPopup;
  Ref<Node> _bannerObject;
  Ref<UiImage> bannerImage;
  // The largest the picture is shown, in canvas units: it is kept no larger than that needs.
  IVec2 bannerPlace{1232, 654};
  Event<> onClosed;

  bool IsCrossPromotionReady() const { return !_appsPanel.empty(); }
  void ShowBanner();
  void OpenLink();
  void CloseBanner();

  std::string GetUserLanguage() const;
  // A failure is only logged.
  void SaveImage(const std::string& id, std::string_view imageBytes) const;
  // Tries again until the list arrives, each time after a longer wait. A mistake in it, or a picture that would take
  // more memory than banners are given, ends the reading, and keeps the apps before it.
  Routine LoadAppsPanel();

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override;
  void ListenForKey();
  Task<std::string> DownloadList();
  Task<std::shared_ptr<Texture>> LoadBanner(PanelApp app);
  Task<std::shared_ptr<Texture>> DecodeBanner(std::string bytes);
  std::filesystem::path CacheFile(const std::string& id) const;

  std::shared_ptr<PanelApp> _bannerApp;  // The next to be shown.
  std::shared_ptr<PanelApp> shownApp;
  std::vector<std::shared_ptr<PanelApp>> _appsPanel;
  std::filesystem::path _folder;
  std::int64_t pixelsKept = 0;  // By the banners of `_appsPanel`.
};

}  // namespace bawl
