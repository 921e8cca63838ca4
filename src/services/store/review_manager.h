// An app store's own way of asking for a rating. This platform has no store, so here every request fails; a store's
// implementation, or a test's double, overrides both steps.
#pragma once

#include <optional>
#include <string>

#include "engine/routine/task.h"

namespace bawl {

class ReviewManager {
 public:
  // The store's ticket for one review.
  using ReviewInfo = std::string;

  virtual ~ReviewManager() = default;

  virtual Task<std::optional<ReviewInfo>> RequestReviewFlow() { co_return std::nullopt; }
  // Ends when the store's form has closed. The store never says what became of it.
  virtual Task<> LaunchReviewFlow(ReviewInfo) { co_return; }
};

}  // namespace bawl
