/*
 * Compresses photos to JPEG and saves them in the gallery in the background, holding a future for
 * each one handed over.
 */
#include "home/photos/darkroom.h"

#include <fmt/format.h>

#include "engine/render/image.h"
#include "engine/routine/background_work.h"
#include "platform/gallery.h"

namespace bawl {
namespace {

using namespace std::chrono;

constexpr const char* kAlbum = "Bawlkins";
constexpr int kJpegQuality = 92;

// The day stands before the month: 5 March 2024 at 14:07:09 gives QZ-2024-05-03--14-07-09.jpg.
std::string FileName(Date takenAt) {
  const sys_days midnight = floor<days>(takenAt);
  const year_month_day date(midnight);
  const hh_mm_ss clock(takenAt - midnight);
  return fmt::format("QZ-{:04}-{:02}-{}--{:02}-{:02}-{:02}.jpg", int(date.year()), unsigned(date.day()),
                     unsigned(date.month()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

void Darkroom::Develop(Image photo, Date takenAt, platform::Gallery& gallery) {
  // Waiting zero seconds merely asks whether a print is done, so the finished ones are dropped
  // without holding up the game.
  std::erase_if(developing, [](const auto& print) { return print.wait_for(seconds(0)) == std::future_status::ready; });
  // The photo and its name move into the task, but the gallery is held by reference and must
  // outlive it.
  developing.push_back(InBackground([photo = std::move(photo), name = FileName(takenAt), &gallery] {
    const std::string jpeg = photo.EncodeJpeg(kJpegQuality);
    gallery.Save(kAlbum, name, {reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()});
  }));
}

}  // namespace bawl
