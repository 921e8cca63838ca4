#include "services/ads/more_apps_button.h"

#include <cctype>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/routine/off_thread.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "services/ads/region.h"
#include "services/web/fetch.h"

namespace bawl {
namespace {

// A list that cannot be had is asked for again after 10 s, then after twice as long each time, up to 10 minutes.
constexpr double kFirstRetry = 10, kLongestRetry = 600;
// Larger pictures are not decoded at all: 8192 × 8192 pixels, a few kilobytes on the wire, would take 256 MB.
constexpr std::int64_t kMostPixelsDecoded = 2048 * 2048;
// What all the banners kept may hold together, 64 MB, whatever the length of the list.
constexpr std::int64_t kMostPixelsKept = 16 << 20;

std::optional<PanelApp> ReadApp(const pugi::xml_node& element) {
  const pugi::xml_node link = element.child("link"), banner = element.child("banner");
  if (!link || !banner) return std::nullopt;
  const std::string_view active = banner.attribute("active").value();
  return PanelApp{._id = element.attribute("id").value(),
                  ._region = element.attribute("country").value(),
                  .link = link.text().get(),
                  ._bannerActive = active == "1" || active == "true",
                  ._bannersrc = banner.text().get()};
}

// The picture, shrunk as far as it can be while it still fills what `place` shows of it. Nothing when the bytes are
// not a picture, or one too large to decode.
std::optional<Image> FitBanner(std::string_view bytes, IVec2 place) {
  const std::optional<IVec2> size = Image::Measure(bytes);
  if (!size || std::int64_t{size->x} * size->y > kMostPixelsDecoded) return std::nullopt;
  std::optional<Image> picture = Image::Decode(bytes);
  const int factor = std::max({1, size->x / std::max(place.x, 1), size->y / std::max(place.y, 1)});
  if (picture && factor > 1) picture = picture->Shrunk(factor);
  return picture;
}

std::int64_t PixelsOf(const Texture& texture) { return std::int64_t{texture.width()} * texture.height(); }

}  // namespace

void MoreAppsButton::WhenWoken() { _bannerObject->SetActive(false); }

void MoreAppsButton::WhenActivated() { EveryFrame(Phase::Update, &MoreAppsButton::ListenForKey); }

void MoreAppsButton::WhenStarted() {
  _folder = engine().platform().paths.cache;
  StartRoutine(LoadAppsPanel());
}

void MoreAppsButton::ListenForKey() {
  if (!input().KeyWentDown("p")) return;
  const bool isTyping = std::ranges::any_of(engine().scenes().FindAll<InputField>(), &InputField::IsFocused);
  if (!isTyping) ShowBanner();
}

std::string MoreAppsButton::GetUserLanguage() const {
  const platform::Device& device = engine().platform().device;
  return RegionCode(device.LanguageCode(), device.Locale());
}

Routine MoreAppsButton::LoadAppsPanel() {
  co_await NextFrame();
  const std::string list = co_await DownloadList();
  pugi::xml_document _xmlDoc;
  if (!_xmlDoc.load_buffer(list.data(), list.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
    log::Warn("The list of other apps is not XML");
    co_return;
  }
  for (const pugi::xml_node element : _xmlDoc.child("moreapps").children("app")) {
    std::optional<PanelApp> app = ReadApp(element);
    if (!app) co_return;
    if (!app->_region.empty() && app->_region != GetUserLanguage()) app->_bannerActive = false;
    if (!app->_bannerActive) continue;

    app->_banner = co_await LoadBanner(*app);
    if (!app->_banner) co_return;
    if (pixelsKept + PixelsOf(*app->_banner) > kMostPixelsKept) {
      log::Warn("The banners of other apps would take too much memory: {} and the rest are left out", app->_id);
      co_return;
    }
    pixelsKept += PixelsOf(*app->_banner);
    _bannerApp = _appsPanel.emplace_back(std::make_shared<PanelApp>(std::move(*app)));
  }
}

Task<std::string> MoreAppsButton::DownloadList() {
  for (Backoff retry(kFirstRetry, kLongestRetry);;) {
    platform::HttpResponse answer = co_await Fetch(engine().platform().http, {.url = _uriPopup});
    if (answer.ok()) co_return std::move(answer.body);
    co_await Seconds(retry.Next());
  }
}

Task<std::shared_ptr<Texture>> MoreAppsButton::LoadBanner(PanelApp app) {
  const std::string name = app._id + "_banner";
  if (auto cached = co_await DecodeBanner(platform::ReadFile(CacheFile(name)).value_or(""))) co_return cached;

  // Only a packaged list may name packaged pictures.
  if (IsWebAddress(_uriPopup) && !IsWebAddress(app._bannersrc)) co_return nullptr;
  const platform::HttpResponse answer = co_await Fetch(engine().platform().http, {.url = app._bannersrc});
  if (!answer.ok()) co_return nullptr;
  std::shared_ptr<Texture> banner = co_await DecodeBanner(answer.body);
  if (banner) SaveImage(name, answer.body);
  co_return banner;
}

// On a thread of its own, so that not even a picture at the limit holds up a frame.
Task<std::shared_ptr<Texture>> MoreAppsButton::DecodeBanner(std::string bytes) {
  if (bytes.empty()) co_return nullptr;
  std::optional<Image> picture = co_await OffThread<std::optional<Image>>(
      [bytes = std::move(bytes), place = bannerPlace] { return FitBanner(bytes, place); });
  co_return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

void MoreAppsButton::SaveImage(const std::string& id, std::string_view imageBytes) const {
  if (!platform::WriteFile(CacheFile(id), imageBytes)) log::Warn("Cannot write {}", CacheFile(id).string());
}

// The id comes from a server: whatever in it could lead out of the folder is escaped.
std::filesystem::path MoreAppsButton::CacheFile(const std::string& id) const {
  std::string name;
  for (const unsigned char c : id) {
    const bool harmless = std::isalnum(c) || c == '_' || c == '-' || (c == '.' && !name.empty());
    name += harmless ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return _folder / name;
}

void MoreAppsButton::ShowBanner() {
  if (!_bannerApp) return log::Warn("There is no banner to show");
  shownApp = _bannerApp;
  bannerImage->SetTexture(shownApp->_banner);
  _bannerObject->SetActive(true);
}

void MoreAppsButton::OpenLink() {
  if (shownApp && IsWebAddress(shownApp->link)) engine().platform().device.OpenAddress(shownApp->link);
}

void MoreAppsButton::CloseBanner() {
  _bannerObject->SetActive(false);
  std::erase(_appsPanel, std::exchange(shownApp, nullptr));
  _bannerApp = _appsPanel.empty() ? nullptr : random().Pick(_appsPanel);
  onClosed.Raise();
}

}  // namespace bawl
