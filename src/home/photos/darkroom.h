// Develops photos into the device's gallery. Compressing one takes several frames, so each is done on a thread of its
// own, which touches nothing of the game's. Destroying the darkroom waits for them: no photo is lost by leaving.
#pragma once

#include <future>
#include <vector>

#include "core/util/date.h"

namespace bawl {

class Image;
namespace platform {
class Gallery;
}

class Darkroom {
 public:
  // `takenAt` is in local time, and names the file.
  void Develop(Image photo, Date takenAt, platform::Gallery& gallery);

 private:
  std::vector<std::future<void>> developing;
};

}  // namespace bawl
