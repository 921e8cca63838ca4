// The bar, with its percentage, that shows while an episode downloads. It makes its own parts when first needed, and
// its fill eases towards the last progress reported.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/ui_rect.h"

namespace bawl {

class DataReader;
class Label;
class UiImage;

// Either may be empty: the bar is then a plain box, and the font the usual one.
struct CinemaLoadingAssets {
  std::string loadingBarSprite;
  std::string loadingFont;
};

void ReadFields(DataReader& in, CinemaLoadingAssets& assets);

class CinemaDownloadProgressUI : public UiComponent {
 public:
  static constexpr const char* ResourcesAssetPath = "UI/CinemaLoadingAssets";
  static constexpr const char* LoadingTerm = "LoadingMenu";

  std::optional<CinemaLoadingAssets> assets;
  float fillLerpSpeed = 8;

  // Leaves the bar hidden.
  void EnsureBuilt();
  void Show(float progress01);
  void SetProgress(float progress01);
  void Hide();

 private:
  void WhenActivated() override { EveryFrame(Phase::Update, &CinemaDownloadProgressUI::Ease); }
  UiImage& BuildBar(Node& parent, std::string name) const;
  Label& BuildLabel() const;
  void Ease();
  void RefreshLabel();

  Ref<UiImage> barBackground, barFill;
  Ref<Label> progressText;
  bool isBuilt = false;
  bool isVisible = false;
  float targetFill = 0;
  float displayedFill = 0;
};

}  // namespace bawl
