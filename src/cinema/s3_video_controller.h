// The cinema's player. It fetches an episode through the cache, plays it on the screen and works the controls, which
// hide by themselves while it plays. Whenever there is nothing to see, a cover lies over the screen: the episode's
// picture, or black.
#pragma once

#include <memory>
#include <string>

#include "app/data/videos_info.h"
#include "engine/scene/component.h"

namespace bawl {

class Button;
class CinemaDownloadProgressUI;
class CinemaManager;
class Label;
class Slider;
class Texture;
class UiImage;
class VideoPlayer;

class S3VideoController : public Component {
 public:
  static constexpr const char* kErrorTitle = "Error cargando video";

  Ref<CinemaManager> cinemaManager;
  Ref<VideoPlayer> videoPlayer;
  std::shared_ptr<Texture> renderTexture;
  Ref<UiImage> videoDisplay;                         // When empty, the scene's "CinemaScreen".
  Ref<CinemaDownloadProgressUI> downloadProgressUI;  // When empty, one is made.
  Ref<Button> playPauseButton, nextButton, prevButton, backButton;
  Ref<UiImage> playPauseGlyph;
  Ref<Slider> progressSlider;
  Ref<Label> titleText, timeText;
  Ref<Node> controlsPanel, loadingPanel;
  // Over the screen's cover once an episode has played to its end; a touch on it plays it again.
  Ref<Button> replaySign;
  bool loopVideo = false;
  float controlsHideDelay = 3;

  // Starts an episode picked by chance.
  void LoadVideoOnInitialization();
  void LoadVideoAtIndex(int index, bool downloadAndPlay);
  void Show();
  void Hide();

  void TogglePlayPause();
  void NextVideo() { Turn(1, "Siguiente episodio"); }
  void PrevVideo() { Turn(-1, "Episodio anterior"); }
  void OnProgressSliderChanged(float value);

  int CurrentVideoIndex() const { return _currentVideoIndex; }
  // Past either end of the catalogue lies the other.
  void SetCurrentVideoIndex(int value);

  void TestLoadFirstVideo() { LoadVideoAtIndex(0, false); }
  void TestTogglePlayPause() { TogglePlayPause(); }

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override;
  void WhenDeactivated() override { StopLoadRoutine(); }
  void BuildBlackCover();
  void BuildDownloadBar();

  // Null when the catalogue is empty.
  const VideosInfo::VideoInfo* currentVideo() const;
  std::string EpisodeName() const;
  // What the child is shown: in the game's language where it can be.
  std::string EpisodeTitle() const;
  void LogEpisode(std::string_view action) const;

  void Turn(int step, std::string_view action);
  void RequestDownloadAndPlay();
  Routine LoadCurrentVideoRoutine(VideosInfo::VideoInfo video);
  void StopLoadRoutine();
  void ShowSelection();
  void ShowFailure();

  void OnVideoPrepared();
  void OnVideoStarted();
  void OnVideoFinished();
  void OnVideoError(const std::string& message);
  void PlayVideo();
  void PauseVideo();

  void OnUpdate();
  bool WasScreenPressed() const;
  void ShowPosition();
  void RefreshButtons();
  void SetCovered(bool covered);
  // The cover shows the episode's picture where there is one: the films that come with the game have one.
  void ShowCoverPicture();
  void SetTitle(const std::string& title);
  void SetDownloading(bool downloading);
  void ShowControlsTemporarily();
  Routine HideControlsLater();

  int _currentVideoIndex = 0;
  bool isPlaying = false;
  bool isReady = false;
  bool isLoadingVideo = false;
  bool isDownloadingVideo = false;
  Ref<Job> loadRoutine, hideControlsRoutine;
  Ref<Node> cinemaScreenBlackOverlay;
};

}  // namespace bawl
