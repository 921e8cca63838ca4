// Curves the far world downward, which gives an island its round horizon. Since that moves things away from where they
// really are, its cameras cull by a wide box instead of by their view.
#pragma once

#include <vector>

#include "core/singleton/singleton.h"

namespace bawl {

class Camera;

class BendingManager : public Singleton<BendingManager> {
 public:
  enum class bendingType { off, spherical, cylindrical };

  float curvature = 0;
  bendingType bending = bendingType::off;
  std::vector<Ref<Camera>> cameras;

  void SetCurvature(float newCurvature);
  void SetProperties();

 private:
  void WhenActivated() override { SetProperties(); }
};

}  // namespace bawl
