/*
 * Plays clips by arithmetic alone: a channel notes the clock time at which its clip would end and
 * counts as playing until then.
 */
#include "platform/silent_audio.h"

#include <limits>
#include <optional>

#include "platform/clock.h"
#include "platform/ogg_file.h"

namespace bawl::platform {

class SilentAudio::Channel final : public AudioChannel {
 public:
  explicit Channel(const SilentAudio& audio) : audio_(audio) {}

  void Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    Stop();
    if (!clip) return;
    end_ = loop ? std::numeric_limits<double>::infinity() : Now() + clip->length();
    if (audio_.onPlay) audio_.onPlay(*clip);
  }

  void Stop() override {
    end_ = 0.0;
    pausedAt_.reset();
  }

  void SetPaused(bool paused) override {
    if (paused && !pausedAt_) pausedAt_ = Now();
    // The end moves by the length of the pause: with an end at 10 s, a pause from 3 s to 5 s makes
    // it 12 s. An endless loop stays endless.
    if (!paused && pausedAt_) end_ += Now() - *std::exchange(pausedAt_, std::nullopt);
  }

  void SetVolume(float) override {}
  bool IsPlaying() const override { return !pausedAt_ && Now() < end_; }

 private:
  double Now() const { return audio_.clock_.Seconds(); }

  const SilentAudio& audio_;
  // A clock time, infinite for a loop and 0 once stopped.
  double end_ = 0.0;
  std::optional<double> pausedAt_;
};

std::shared_ptr<const AudioClip> SilentAudio::Load(const std::filesystem::path& file) {
  const OggFile ogg(file);
  return ogg ? std::make_shared<AudioClip>(file, ogg.Seconds()) : nullptr;
}

std::unique_ptr<AudioChannel> SilentAudio::OpenChannel() { return std::make_unique<Channel>(*this); }

}  // namespace bawl::platform
