// The full-screen videos that introduce a place. One covers the screen from Setup until its end, or until it is
// skipped, and for that long the music is its business: it brings the island's back when it goes.
#pragma once

#include "app/menu/on_demand_panel.h"

namespace bawl {

class VideoPlayer;

class IntroVideoPanel : public PanelTransitions {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<Node> playButton, pauseButton;  // They share a place.

  // Silences the island, shows the panel and prepares the video.
  void Setup();
  void Play();
  void Pause();
  void Replay();
  void Skip();
  void FinishVideo();

 protected:
  void WhenActivated() override;
  virtual void SetUpMusic();
  virtual void OnPrepared() {}

 private:
  void ShowPlaying(bool playing);
};

// On the way to the snowy island.
class PanelVideo : public OnDemandPanel<PanelVideo, IntroVideoPanel> {
 public:
  static constexpr const char* kName = "PanelVideo";
};

class PanelVideoTropical : public OnDemandPanel<PanelVideoTropical, IntroVideoPanel> {
 public:
  static constexpr const char* kName = "PanelVideoTropical";
};

// When Kivvia's house is unlocked. It plays to the tropical theme.
class PanelVideoKivvia : public OnDemandPanel<PanelVideoKivvia, IntroVideoPanel> {
 public:
  static constexpr const char* kName = "PanelVideoKivvia";

  bool autoPlay = true;

 private:
  void SetUpMusic() override;
  void OnPrepared() override;
};

}  // namespace bawl
