// Where ads come from. Answers and events come on the main thread, at once or later.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bawl::platform {

enum class AdFormat { Interstitial, Rewarded };
// Every showing ends with Closed or FailedToOpen.
enum class AdEvent { Opened, Impression, Clicked, Paid, RewardEarned, Closed, FailedToOpen };

// A loaded ad, good for one showing.
class Ad {
 public:
  // `detail` is the error of FailedToOpen, or the value and currency of Paid.
  using Listener = std::function<void(AdEvent event, const std::string& detail)>;

  virtual ~Ad() = default;

  virtual bool CanShow() const = 0;
  virtual void Show(Listener listener) = 0;
};

class AdNetwork {
 public:
  // Either an ad, or why there is none.
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(std::function<void()> started) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, Loaded loaded) = 0;
};

}  // namespace bawl::platform
