/*
 * Picks an episode, fetches its local copy, plays it, and keeps the controls and the cover in
 * step. RequestDownloadAndPlay replaces any load under way with a new routine; that routine waits
 * for the cache and gives the file to the player, whose own event then starts the film. Between
 * these steps the state is in flags: isLoadingVideo from the request until the film is prepared,
 * fails or is stopped, isReady once it can play, isPlaying while it runs. RefreshButtons reads
 * them, so they are set before it is called.
 */
#include "cinema/s3_video_controller.h"

#include <cmath>

#include "app/menu/panel_loading.h"
#include "app/shell/menu_director.h"
#include "cinema/cinema_download_progress_ui.h"
#include "cinema/cinema_manager.h"
#include "cinema/cinema_video_cache.h"
#include "cinema/game_data_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "platform/log.h"
#include "services/analytics/analytics_events.h"

namespace bawl {
namespace {

constexpr float kDisabledAlpha = 0.45f;
const Color kCoverColor{0, 0, 0, 1};
constexpr std::string_view kPackagedFilms = "bundle:films/";

// The name of a film that comes with the game, as "balloon" for bundle:films/balloon.mp4; empty for any other.
std::string PackagedFilm(const VideosInfo::VideoInfo& video) {
  if (!video.url.starts_with(kPackagedFilms)) return "";
  const std::string file = video.url.substr(kPackagedFilms.size());
  // Only the last dot ends the name, so "a.b.mp4" gives "a.b"; without a dot, rfind returns npos
  // and the whole name is kept.
  return file.substr(0, file.rfind('.'));
}

const std::vector<VideosInfo::VideoInfo>& Episodes() { return GameDataManager::instance->videosInfo.listVideos; }
int EpisodeCount() { return static_cast<int>(Episodes().size()); }

// Fractions are cut off and minutes run on past the hour: 125.9 gives 02:05 and 3725 gives 62:05.
std::string FormatTime(double seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// An ad pauses the game, and with it the video; the wait for an ad does not, but hides the screen all the same.
bool IsWaitingForAd() {
  const Ref<CanvasGroup> overlay = MenuDirector::instance ? MenuDirector::instance->adLoadingPanel : nullptr;
  return overlay && overlay->IsActive();
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (!button) return;
  button->interactable = interactable;
  if (auto* group = button->node().Get<CanvasGroup>()) group->alpha = interactable ? 1 : kDisabledAlpha;
}

}  // namespace

// --- Setting up ------------------------------------------------------------------------------------------------------

void S3VideoController::WhenWoken() {
  if (!videoDisplay) {
    if (Node* screen = node().SceneRoot().Find("CinemaScreen")) videoDisplay = screen->Get<UiImage>();
  }
  if (videoDisplay) BuildBlackCover();
  if (videoDisplay && !downloadProgressUI) BuildDownloadBar();
  if (downloadProgressUI) downloadProgressUI->EnsureBuilt();
}

void S3VideoController::BuildBlackCover() {
  const Node& screen = videoDisplay->node();
  Node& cover = screen.parent()->AddChild("CinemaScreenBlack").SetActive(false);
  // Right after the screen among its siblings, and below with the same rotation, scale and
  // placement, so that it lies exactly over it.
  cover.SetSiblingIndex(screen.SiblingIndex() + 1);
  cover.SetLocalRotation(screen.LocalRotation()).SetLocalScale(screen.LocalScale());
  UiRect::Of(cover).Place(videoDisplay->rect().placement());
  cover.Add<UiImage>().color = kCoverColor;
  cinemaScreenBlackOverlay = cover;
}

void S3VideoController::BuildDownloadBar() {
  const Canvas* canvas = videoDisplay->node().GetAbove<Canvas>();
  if (!canvas) return;
  Node& bar = canvas->node().AddChild("DownloadProgressPanel");
  if (const Node* back = canvas->node().Find("BackCinema"); back && back->parent() == bar.parent()) {
    bar.SetSiblingIndex(back->SiblingIndex());
  }
  downloadProgressUI = bar.Add<CinemaDownloadProgressUI>();
}

void S3VideoController::WhenActivated() {
  ListenWhileActive(EventsManager::OnUpdate, &S3VideoController::OnUpdate);
  // The player's handlers use videoPlayer unchecked, which holds because they are attached only
  // when there is one. isReady becomes true only in OnVideoPrepared, so a true isReady implies a
  // player too.
  if (!videoPlayer) return;
  ListenWhileActive(videoPlayer->prepareCompleted, &S3VideoController::OnVideoPrepared);
  ListenWhileActive(videoPlayer->started, &S3VideoController::OnVideoStarted);
  ListenWhileActive(videoPlayer->loopPointReached, &S3VideoController::OnVideoFinished);
  ListenWhileActive(videoPlayer->errorReceived, &S3VideoController::OnVideoError);
}

void S3VideoController::WhenStarted() {
  if (playPauseButton) Listen(playPauseButton->onClick, &S3VideoController::TogglePlayPause);
  if (nextButton) Listen(nextButton->onClick, &S3VideoController::NextVideo);
  if (prevButton) Listen(prevButton->onClick, &S3VideoController::PrevVideo);
  if (replaySign) {
    // When a film has ended it is still ready but not playing, so the ordinary toggle replays it
    // without a new load.
    Listen(replaySign->onClick, &S3VideoController::TogglePlayPause);
    replaySign->node().SetActive(false);
  }
  if (backButton) cinemaManager->Listen(backButton->onClick, &CinemaManager::OnClickBack);
  if (progressSlider) Listen(progressSlider->onValueChanged, &S3VideoController::OnProgressSliderChanged);
  SetShown(controlsPanel, true);
  RefreshButtons();

  if (videoPlayer) {
    videoPlayer->isLooping = loopVideo;
    videoPlayer->targetTexture = renderTexture;
    if (videoDisplay && renderTexture) videoDisplay->SetTexture(renderTexture);
  }
  SetCovered(true);
}

void S3VideoController::Show() {
  if (MenuDirector::instance && MenuDirector::instance->panelLoading) MenuDirector::instance->panelLoading->Hide();
  node().SetActive(true);
  ShowControlsTemporarily();
}

void S3VideoController::Hide() {
  node().SetActive(false);
  if (videoPlayer) videoPlayer->Stop();
}

// --- Choosing and loading --------------------------------------------------------------------------------------------

const VideosInfo::VideoInfo* S3VideoController::currentVideo() const {
  // Null when the catalogue is empty. Only the upper bound is tested, because SetCurrentVideoIndex
  // never stores a negative index.
  return _currentVideoIndex < EpisodeCount() ? &Episodes()[_currentVideoIndex] : nullptr;
}

std::string S3VideoController::EpisodeName() const { return currentVideo() ? currentVideo()->name : ""; }

// A catalogue has titles in three languages. The films that come with the game are titled in every language the game
// speaks; any other episode keeps its catalogue's title.
std::string S3VideoController::EpisodeTitle() const {
  // Dereferences currentVideo() unchecked, so ask for a title only while there is an episode, as
  // ShowSelection does.
  const std::string film = PackagedFilm(*currentVideo());
  const std::string term = "FilmTitle_" + film;
  const Localization& words = engine().localization();
  return !film.empty() && words.Has(term) ? words.Translate(term) : EpisodeName();
}

void S3VideoController::LogEpisode(std::string_view action) const {
  const VideosInfo::VideoInfo* video = currentVideo();
  if (!video) return log::Info("[Cine] {} — sin episodio activo", action);
  log::Info("[Cine] {} — {}/{} | id={} | {}", action, _currentVideoIndex + 1, EpisodeCount(),
            video->id.empty() ? "(sin id)" : video->id, video->name);
}

void S3VideoController::SetCurrentVideoIndex(int value) {
  const int count = EpisodeCount();
  // Steps off either end wrap round: of 5 episodes, 5 becomes 0 and -1 becomes 4. It is no modulo,
  // so 7 becomes 0 as well.
  _currentVideoIndex = count == 0 || value >= count ? 0 : value < 0 ? count - 1 : value;
}

void S3VideoController::LoadVideoOnInitialization() {
  if (Episodes().empty()) return log::Error("[Cine] No hay videos disponibles para cargar");
  SetCurrentVideoIndex(random().Range(0, EpisodeCount()));
  LogEpisode("Episodio seleccionado");
  RequestDownloadAndPlay();
}

void S3VideoController::LoadVideoAtIndex(int index, bool downloadAndPlay) {
  SetCurrentVideoIndex(index);
  if (downloadAndPlay) return RequestDownloadAndPlay();
  StopLoadRoutine();
  // StopLoadRoutine returns early when there is no routine, so the flag is cleared here too,
  // before ShowSelection redraws the buttons from it.
  isLoadingVideo = false;
  ShowSelection();
  ShowControlsTemporarily();
}

void S3VideoController::Turn(int step, std::string_view action) {
  if (isLoadingVideo) return;
  SetCurrentVideoIndex(_currentVideoIndex + step);
  LogEpisode(action);
  RequestDownloadAndPlay();
  ShowControlsTemporarily();
}

void S3VideoController::RequestDownloadAndPlay() {
  if (!currentVideo()) return;
  // The old routine goes first, so that two loads never compete for the player. The new one holds
  // its own copy of the episode, so it does not depend on the list staying as it is.
  StopLoadRoutine();
  loadRoutine = StartRoutine(LoadCurrentVideoRoutine(*currentVideo()));
}

Routine S3VideoController::LoadCurrentVideoRoutine(VideosInfo::VideoInfo video) {
  isLoadingVideo = true;
  ShowSelection();
  // Comes after ShowSelection, which hides the bar. IsCached does not validate, so a copy it
  // reports may still be downloaded anew; that goes on without a bar, since the progress callback
  // checks isDownloadingVideo.
  SetDownloading(!CinemaVideoCache::IsCached(CinemaVideoCache::ResolveCacheId(video)));

  std::filesystem::path file;
  // The callbacks write into these locals, which live in the routine's frame across the wait. This
  // text is what gets logged if neither a file nor a message arrives.
  std::string problem = "sin ruta local";
  co_await CinemaVideoCache::GetLocalPath(
      video, [&file](const std::filesystem::path& path) { file = path; },
      [this](float progress) {
        if (isDownloadingVideo && downloadProgressUI) downloadProgressUI->SetProgress(progress);
      },
      [&problem](const std::string& message) { problem = message; });
  SetDownloading(false);

  if (file.empty()) {
    log::Error("[Cine] No se pudo cargar '{}': {}", video.url, problem);
    ShowFailure();
  } else if (videoPlayer) {
    log::Info("[Cine] Reproduciendo local: {} → {}", video.name, file.string());
    videoPlayer->file = file;
    // isLoadingVideo stays true from here until OnVideoPrepared or OnVideoError answers, so the
    // buttons remain locked meanwhile.
    videoPlayer->Prepare();
  }
}

void S3VideoController::StopLoadRoutine() {
  if (!loadRoutine) return;
  // A stopped routine never reaches the code after its wait, so what it would have tidied up is
  // done here.
  Stop(loadRoutine);
  isLoadingVideo = false;
  SetDownloading(false);
  SetCovered(true);
}

// The chosen episode's name over a dark screen.
void S3VideoController::ShowSelection() {
  if (videoPlayer) videoPlayer->Stop();
  isPlaying = isReady = false;
  SetDownloading(false);
  if (currentVideo()) SetTitle(EpisodeTitle());
  RefreshButtons();
  SetCovered(true);
  ShowPosition();
}

void S3VideoController::ShowFailure() {
  // Clearing isLoadingVideo frees the next and previous buttons again, while a false isReady keeps
  // play from doing anything until another load succeeds.
  isPlaying = isReady = isLoadingVideo = false;
  SetTitle(kErrorTitle);
  RefreshButtons();
  SetCovered(true);
  ShowControlsTemporarily();
}

// --- Playing ---------------------------------------------------------------------------------------------------------

void S3VideoController::OnVideoPrepared() {
  // Both flags come before PlayVideo: it returns at once unless isReady is set, and it redraws the
  // buttons, which stay locked while isLoadingVideo holds.
  isReady = true;
  isLoadingVideo = false;
  PlayVideo();
  ShowPosition();
  ShowControlsTemporarily();
}

void S3VideoController::OnVideoStarted() {
  EventsManager::CastOnWatchInterstitialAd("start_video", EpisodeName());
  CinemaVideoStartEvent(EpisodeName()).Log();
  isPlaying = true;
  RefreshButtons();
}

void S3VideoController::OnVideoFinished() {
  // The end is reported on every pass of a looping film, as this comes before the test for
  // looping.
  EventsManager::CastOnWatchInterstitialAd("end_video", EpisodeName());
  CinemaVideoCompletedEvent(EpisodeName()).Log();
  if (videoPlayer->isPlaying()) return;  // It loops.
  isPlaying = false;
  RefreshButtons();
  SetCovered(true);
  if (replaySign) replaySign->node().SetActive(true);
  ShowPosition();
  ShowControlsTemporarily();
}

void S3VideoController::OnVideoError(const std::string& message) {
  log::Error("[Cine] Error VideoPlayer ({}): {}", videoPlayer->file.string(), message);
  ShowFailure();
}

void S3VideoController::PlayVideo() {
  if (!isReady) return;
  videoPlayer->Play();
  isPlaying = true;
  SetCovered(false);
  RefreshButtons();
}

void S3VideoController::PauseVideo() {
  videoPlayer->Pause();
  isPlaying = false;
  RefreshButtons();
}

// --- The controls ----------------------------------------------------------------------------------------------------

void S3VideoController::TogglePlayPause() {
  ShowControlsTemporarily();
  if (isLoadingVideo || !isReady) return;
  isPlaying ? PauseVideo() : PlayVideo();
}

void S3VideoController::OnProgressSliderChanged(float value) {
  // With 240 frames, a value of 0.4999 gives 119.976, which rounds to frame 120 where truncation
  // would give 119.
  if (isReady) {
    // The nearest frame to the finger: truncating would put a tap a hair left of a second's mark in the second before.
    videoPlayer->SetFrame(std::llround(static_cast<double>(videoPlayer->frameCount()) * value));
    ShowPosition();
  }
  ShowControlsTemporarily();
}

void S3VideoController::OnUpdate() {
  const bool holding = IsWaitingForAd();
  if (videoPlayer) videoPlayer->onHold = holding;
  // While a film waits for an ad, its picture stands in for its first frame.
  if (isPlaying && cinemaScreenBlackOverlay && cinemaScreenBlackOverlay->IsActive() != holding) {
    // Reached only when the cover differs from what is wanted, so once on each change. SetCovered
    // is not used, since raising the cover that way would also blank the render texture of a film
    // that is under way.
    SetShown(cinemaScreenBlackOverlay, holding);
    if (holding) ShowCoverPicture();
  }
  if (isReady && videoPlayer->isPlaying()) ShowPosition();
  if (!input().Touches().empty() && controlsPanel && !controlsPanel->IsActive()) ShowControlsTemporarily();
  if (!isLoadingVideo && WasScreenPressed()) TogglePlayPause();
}

// A press on something that lies over the screen, such as an ad, is not meant for it.
bool S3VideoController::WasScreenPressed() const {
  const Pointer& finger = input().pointer();
  return finger.wentDown && videoDisplay && engine().ui().NodeAt(finger.position) == &videoDisplay->node();
}

void S3VideoController::ShowPosition() {
  if (!videoPlayer) return;
  // At least 1, so that a frame count of 0 does not divide by zero below.
  const auto frames = static_cast<float>(std::max<std::int64_t>(videoPlayer->frameCount(), 1));
  if (progressSlider && !progressSlider->IsHeld()) {
    // Frame 600 of 2400 sets 0.25. Notifying would land in OnProgressSliderChanged and seek the
    // film on each update. A slider under a finger is left where the finger holds it.
    progressSlider->SetValueWithoutNotify(static_cast<float>(videoPlayer->frame()) / frames);
  }
  if (timeText) timeText->SetPlainText(FormatTime(videoPlayer->position()) + " / " + FormatTime(videoPlayer->length()));
}

void S3VideoController::RefreshButtons() {
  SetShown(loadingPanel, false);
  if (playPauseGlyph) playPauseGlyph->SetSprite(isPlaying ? "icon_pause" : "icon_play");
  SetInteractable(playPauseButton, !isLoadingVideo);
  // With a single episode, turning would wrap back to the same one, so both buttons are off.
  for (const Ref<Button>& turn : {nextButton, prevButton}) SetInteractable(turn, !isLoadingVideo && EpisodeCount() > 1);
}

void S3VideoController::SetCovered(bool covered) {
  SetShown(cinemaScreenBlackOverlay, covered);
  if (replaySign && !covered) replaySign->node().SetActive(false);
  if (!covered) return;
  // Wipes the last frame of the former film, so that it does not flash up when the cover goes
  // down.
  if (renderTexture) renderTexture->SetImage(Image(1, 1, kCoverColor));
  ShowCoverPicture();
}

void S3VideoController::ShowCoverPicture() {
  UiImage* cover = cinemaScreenBlackOverlay ? cinemaScreenBlackOverlay->Get<UiImage>() : nullptr;
  if (!cover) return;
  const std::string film = currentVideo() ? PackagedFilm(*currentVideo()) : "";
  const std::string path = "textures/Films/" + film + ".png";
  const bool pictured = !film.empty() && resources().Exists(path);
  // No picture means no sprite and a black fill, so that an earlier film's picture does not
  // linger. White leaves a picture's own colours unchanged.
  cover->SetSprite(pictured ? Sprite::Of(resources().Load<Texture>(path)) : nullptr);
  cover->color = pictured ? Color{1, 1, 1, 1} : kCoverColor;
}

void S3VideoController::SetTitle(const std::string& title) {
  if (titleText) titleText->SetPlainText(title);
}

void S3VideoController::SetDownloading(bool downloading) {
  isDownloadingVideo = downloading;
  if (downloadProgressUI) downloading ? downloadProgressUI->Show(0) : downloadProgressUI->Hide();
}

void S3VideoController::ShowControlsTemporarily() {
  SetShown(controlsPanel, true);
  // Without this, an earlier wait could run out and hide the controls too soon.
  Stop(hideControlsRoutine);
  hideControlsRoutine = StartRoutine(HideControlsLater());
}

// Every interaction starts it afresh, so when the wait is over the child has been idle for all of it.
Routine S3VideoController::HideControlsLater() {
  co_await Seconds(controlsHideDelay);
  // isPlaying is read after the wait, so a film paused in the meantime keeps its controls, as does
  // one that ended or failed.
  if (isPlaying) SetShown(controlsPanel, false);
}

}  // namespace bawl
