#pragma once

#include <functional>
#include <string>

namespace bawl::platform {

// Whether a grown-up allows ads. Answers come on the main thread, at once or later.
class Consent {
 public:
  // Told what went wrong, which is empty if nothing did.
  using Done = std::function<void(const std::string& error)>;

  virtual ~Consent() = default;

  // Finds out whether the question has to be asked.
  virtual void Update(Done done) = 0;
  // Done when the form has been dismissed, or was not needed.
  virtual void ShowFormIfRequired(Done done) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace bawl::platform
