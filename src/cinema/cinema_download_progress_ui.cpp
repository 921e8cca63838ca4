/*
 * Builds a background, a fill inside it and a label when the bar is first shown. The progress is
 * held twice: targetFill is the last value reported, and displayedFill is the value drawn, which
 * follows it frame by frame. Hiding switches the node off and keeps the parts for the next time.
 */
#include "cinema/cinema_download_progress_ui.h"

#include "app/data/data_asset.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace bawl {
namespace {

const Placement kBarPlace{kBottomCenter, kBottomCenter, kBottomCenter, {0, 186.75f}, {602.91f, 82.9f}};
const Placement kLabelPlace = At({0, 1.435f}, {182.382f, 82.247f});
const Color kBackColor{0.14146724f, 0.13995196f, 0.16037738f, 1};
const Color kLabelColor{0.97243476f, 0.8632076f, 1, 1};
constexpr float kPixelsPerUnit = 0.6f;

}  // namespace

void ReadFields(DataReader& in, CinemaLoadingAssets& assets) {
  in.Optional("loadingBarSprite", assets.loadingBarSprite);
  in.Optional("loadingFont", assets.loadingFont);
}

void CinemaDownloadProgressUI::EnsureBuilt() {
  if (std::exchange(isBuilt, true)) return;
  // Assets set beforehand take precedence over the file. Without the file both names stay empty,
  // and the bar is built with its plain look.
  if (!assets) {
    const std::string file = fmt::format("data/{}.json", ResourcesAssetPath);
    assets = resources().Exists(file) ? ReadData<CinemaLoadingAssets>(resources(), file) : CinemaLoadingAssets();
  }
  rect().Place(kBarPlace);
  barBackground = BuildBar(node(), "BarBack");
  barBackground->color = kBackColor;
  // The fill is a child of the background and is stretched over it, so placing the background
  // places both.
  barFill = BuildBar(barBackground->node(), "BarProgress");
  barFill->SetFillAmount(0);
  progressText = BuildLabel();
  // Building ends hidden, so Show has to switch the node on afterwards.
  node().SetActive(false);
}

UiImage& CinemaDownloadProgressUI::BuildBar(Node& parent, std::string name) const {
  auto& bar = UiRect::Of(parent.AddChild(std::move(name))).Place(Fill()).node().Add<UiImage>();
  bar.borderScale = 1 / kPixelsPerUnit;
  if (SpritePtr sprite = Sprite::Find(resources(), assets->loadingBarSprite)) bar.SetSprite(std::move(sprite));
  return bar;
}

Label& CinemaDownloadProgressUI::BuildLabel() const {
  auto& label = UiRect::Of(node().AddChild("LoadingText")).Place(kLabelPlace).node().Add<Label>();
  label.format = {.fontSize = 188, .minFontSize = 10};
  label.color = kLabelColor;
  label.outlineColor = kBackColor;
  if (!assets->loadingFont.empty()) label.SetFont(assets->loadingFont);
  label.SetText("Loading 0%");
  return label;
}

void CinemaDownloadProgressUI::Show(float progress01) {
  EnsureBuilt();
  isVisible = true;
  node().SetActive(true);
  SetProgress(progress01);
}

void CinemaDownloadProgressUI::SetProgress(float progress01) {
  // Moves the goal alone; the bar itself catches up in Ease.
  targetFill = Clamp01(progress01);
  RefreshLabel();
}

void CinemaDownloadProgressUI::Hide() {
  isVisible = false;
  if (isBuilt) node().SetActive(false);
}

void CinemaDownloadProgressUI::Ease() {
  if (!isVisible) return;
  // Covers a share of the remaining distance: at speed 8 a frame of 0.05 seconds covers 0.4 of it,
  // so from 0 towards 0.5 the fill gets to 0.2. The clamp makes a frame of 0.125 seconds or longer
  // land on the target instead of beyond it.
  displayedFill += (targetFill - displayedFill) * Clamp01(time().Delta() * fillLerpSpeed);
  barFill->SetFillAmount(displayedFill);
  RefreshLabel();
}

void CinemaDownloadProgressUI::RefreshLabel() {
  // Progress may be reported before the parts are built, when there is no label yet.
  if (!progressText) return;
  const std::string word = engine().localization().Translate(LoadingTerm);
  // An empty answer, or the term itself, is taken to mean that there is no translation, and the
  // English word is used.
  const bool translated = !word.empty() && word != LoadingTerm;
  // The number comes from the fill that is drawn, so label and bar agree: 0.426 shows as 43%.
  progressText->SetText(fmt::format("{} {}%", translated ? word : "Loading", std::lrint(displayedFill * 100)));
}

}  // namespace bawl
