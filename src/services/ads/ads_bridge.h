// The game's way of asking for ads.
#pragma once

#include <string>

#include "engine/routine/task.h"

namespace bawl {

class AdsBridge {
 public:
  // True only when the ad was watched to its reward. No ad network is connected yet, so none ever is.
  static Task<bool> ShowRewardedAd(std::string id, std::string videoID) { co_return false; }
};

}  // namespace bawl
