// Photographs baked models with the game's own renderer, so that icons and portraits always match what they stand for.
// A job that uses it sets needsGraphics, runs after the models it shows, and lists kStudioInputs among its inputs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/image.h"
#include "engine/render/lighting.h"

namespace bawl {
class Engine;
class Node;
}  // namespace bawl

namespace bawl::platform {
class HeadlessPlatform;
}

namespace bawl::art {

inline const std::string kStudioInputs = "src/engine/render/shaders";

struct Shot {
  IVec2 size{256, 256};
  // With no yaw the camera looks along z. Yaw walks it round to its own left; pitch raises it. The light comes along.
  float yaw = 0;
  float pitch = 10;
  float fieldOfView = 22;
  // What must fit in the picture. Without one, every mesh on the stage does.
  std::optional<Bounds> frame{};
  float margin = 0.04f;  // Left free on each side, as a part of the picture.
  Color background{0};
  int supersampling = 2;
};

class Studio {
 public:
  explicit Studio(const std::filesystem::path& assets);
  ~Studio();

  // `arrange` fills and poses an empty stage. One frame passes before the picture, so animators take their first pose.
  // Throws if anything was missing or did not compile.
  Image Shoot(const Shot& shot, const std::function<void(Node& stage)>& arrange);
  // A picture of models/<model>.glb as it is.
  Image Shoot(const Shot& shot, const std::string& model);
  // The box round every mesh that `arrange` puts on the stage, posed as Shoot would photograph it: a frame that holds
  // several poses at one scale.
  Bounds Measure(const std::function<void(Node& stage)>& arrange);

  Engine& engine() { return *engine_; }
  // Lets that much time pass, for an `arrange` that wants an animation further along.
  void Wait(float seconds);

 private:
  // Clears the stage, lets `arrange` fill it and lets a frame pass.
  Node& Arrange(const std::function<void(Node& stage)>& arrange);

  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
};

// Pictures of one size in rows, from the top left, on a plain ground.
Image ContactSheet(std::span<const Image> pictures, int columns, Color ground = Rgb(0xFFE9EE));

}  // namespace bawl::art
