/*
 * Runs one worker thread that opens the file twice, once for pictures and once for sound, and
 * keeps a short queue of each filled. Callers take items by their time, and each taking or seek
 * wakes the worker through the one condition variable both sides share. mutex_ guards the status,
 * both queues and the pending seek, but is let go while the next item is decoded.
 */
#include "platform/video/video_decoder.h"

#include <utility>

#include "platform/platform_error.h"
#include "platform/video/media_track.h"

namespace bawl::platform {
namespace {

constexpr size_t kPicturesAhead = 5;
constexpr size_t kSoundsAhead = 32;

}  // namespace

VideoDecoder::VideoDecoder(std::filesystem::path file, bool withSound, bool patient)
    : withSound_(withSound), patient_(patient), worker_([this, file = std::move(file)](const std::stop_token& stop) {
        // An exception that left the thread would end the whole program, so it becomes the error
        // that status() reports and that patient waits also end on.
        try {
          Decode(stop, file);
        } catch (const std::exception& failure) {
          const std::lock_guard lock(mutex_);
          status_.error = failure.what();
          changed_.notify_all();
        }
      }) {}

VideoDecoder::Status VideoDecoder::status() {
  std::unique_lock lock(mutex_);
  if (patient_) changed_.wait(lock, [this] { return status_.format || !status_.error.empty(); });
  return status_;
}

void VideoDecoder::Seek(double seconds) {
  const std::lock_guard lock(mutex_);
  // Of several seeks made before the worker looks, the last one counts. The fresh queues also
  // clear `ended`, so decoding resumes after the end of the file.
  seekTo_ = seconds;
  pictures_ = {};
  sounds_ = {};
  changed_.notify_all();
}

// Drops overdue pictures: with 0.00, 0.04 and 0.08 queued, a `time` of 0.05 answers 0.04 and
// leaves 0.08.
std::optional<VideoPicture> VideoDecoder::TakePicture(double time) {
  std::optional<VideoPicture> latest;
  while (auto next = Take(pictures_, time)) latest = std::move(next);
  return latest;
}

std::optional<VideoSound> VideoDecoder::TakeSound(double time) {
  return withSound_ ? Take(sounds_, time) : std::nullopt;
}

template <class Item>
std::optional<Item> VideoDecoder::Take(Queue<Item>& queue, double time) {
  std::unique_lock lock(mutex_);
  if (patient_) changed_.wait(lock, [&] { return !queue.Wants(1) || !status_.error.empty(); });
  if (queue.items.empty() || queue.items.front().time > time) return std::nullopt;
  Item item = std::move(queue.items.front());
  queue.items.pop_front();
  changed_.notify_all();
  return item;
}

void VideoDecoder::Decode(const std::stop_token& stop, const std::filesystem::path& file) {
  MediaTrack video(file, AVMEDIA_TYPE_VIDEO);
  MediaTrack audio(file, AVMEDIA_TYPE_AUDIO);
  const VideoFormat format = video.Format();
  // Decoded before the format is published, so whoever sees a format finds its first picture
  // already queued.
  std::optional<VideoPicture> first = video.NextPicture();
  if (!first) throw PlatformError("The file has no pictures");

  std::unique_lock lock(mutex_);
  status_.format = format;
  pictures_.items.push_back(std::move(*first));

  const auto wantsSound = [this] { return withSound_ && sounds_.Wants(kSoundsAhead); };
  // Entered and left with the lock held. After a seek `ended` is left alone too, or an old end of
  // file would stop the refilling.
  const auto fill = [&](auto& queue, auto decode) {
    lock.unlock();
    auto item = decode();
    lock.lock();
    if (seekTo_) return;  // It comes from before the seek.
    queue.ended = !item;
    if (item) queue.items.push_back(std::move(*item));
  };
  while (true) {
    changed_.notify_all();
    // Also wakes when a stop is requested. A seek goes first, then sound, then pictures.
    changed_.wait(lock, stop, [&] { return seekTo_ || wantsSound() || pictures_.Wants(kPicturesAhead); });
    if (stop.stop_requested()) return;
    if (const auto seconds = std::exchange(seekTo_, std::nullopt)) {
      video.Seek(*seconds);
      audio.Seek(*seconds);
    } else if (wantsSound()) {
      fill(sounds_, [&] { return audio.NextSound(); });
    } else {
      fill(pictures_, [&] { return video.NextPicture(); });
    }
  }
}

}  // namespace bawl::platform
