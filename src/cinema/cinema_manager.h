// The director of the cinema scene: it silences the island, starts the player, and leads back out.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Canvas;
class S3VideoController;

class CinemaManager : public Component {
 public:
  static inline Ref<CinemaManager> instance;

  Ref<S3VideoController> s3VideoController;
  Ref<Canvas> canvasScaler;

  void LoadVideo();
  // Only the first call counts.
  void OnClickBack();
  void OnChangeResolution(Vec2 resolution);

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override;
  void OnUpdate();

  bool isExitingCinema = false;
};

}  // namespace bawl
