// Blowing out the candle: with a breath if the microphone allows, and with a tap whenever it does not.
#include <array>

#include "app/sound/sound_manager.h"
#include "core/events/events_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "minigames/cake/blow_detector.h"
#include "minigames/cake/cake_manager.h"
#include "minigames/cake/panel_cake_game.h"
#include "platform/microphone.h"

namespace bawl {
namespace {

// Seconds of real time the microphone gets to deliver its first samples.
constexpr double kPatienceForSamples = 1;

}  // namespace

// Zero or more tries the microphone, and below zero goes straight to the tap.
void CakeManager::Blow(int granted) {
  StartRoutine(granted < 0 ? AlternativeForNoMicroPermission() : DoListen());
  RecordStep();
}

Routine CakeManager::DoListen() {
  platform::Microphone& microphone = engine().platform().microphone;
  isListening = microphone.Start();
  const double deadline = time().RealNow() + kPatienceForSamples;
  // A failed start leaves isListening false, so this wait ends at once and the tap takes over
  // without the delay.
  co_await Until([&] { return !isListening || microphone.HasSamples() || time().RealNow() >= deadline; });

  if (microphone.HasSamples()) co_await CheckAmplitude();
  StopMicrophone();
  // The microphone never started, or stopped by itself.
  if (currentPhase == Structs::CakePhases::Blow) co_await AlternativeForNoMicroPermission();
}

Routine CakeManager::CheckAmplitude() {
  const platform::Microphone& microphone = engine().platform().microphone;
  std::array<float, BlowDetector::kWindow> clipSampleData;
  BlowDetector detector;
  // If recording ends before a breath is heard, this returns without an event and DoListen falls
  // back on the tap.
  while (microphone.IsRecording()) {
    microphone.ReadLatest(clipSampleData);
    if (detector.Hears(clipSampleData, time().Delta())) co_return EventsManager::CastBlowTorches();
    co_await Seconds(BlowDetector::kTick);
  }
}

Routine CakeManager::AlternativeForNoMicroPermission() {
  panelCake->ShowInteraction(PanelCakeGame::kTapHint, 1);
  while (!input().KeyWentDown("space") && !input().pointer().wentDown) co_await EndOfFrame();
  EventsManager::CastBlowTorches();
}

// The flag is cleared as it is read, so a second call, or one after a failed start, does not reach
// the microphone.
void CakeManager::StopMicrophone() {
  if (std::exchange(isListening, false)) engine().platform().microphone.Stop();
}

// Leaving the Blow phase here is also what keeps DoListen from asking for a tap after a breath was
// heard.
void CakeManager::OnBlowTorches() {
  PlayVoice(SoundBank::voiceCongratulations);
  NextPhase();
  NextCameraPhase();
}

}  // namespace bawl
