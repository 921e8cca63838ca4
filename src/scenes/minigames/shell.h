// What every minigame's scene is made from: its cameras, its panel with the shared popups, and its host.
#pragma once

#include <string>

#include "app/data/structs.h"
#include "engine/math.h"

namespace bawl {
class CameraManager;
class MinigamePanel;
class Node;
class Onlooker;
}  // namespace bawl

namespace bawl::minigame {

struct Shot {
  const char* name;
  Vec3 eye, target;
  float fieldOfView;
  float blendTime = 1.5f;
};

// The scene's camera and its shots, in the order in which the game goes through them.
CameraManager& AddCameras(Node& scene, std::initializer_list<Shot> shots);

// The node that a minigame's panel goes on: a canvas with nothing on it yet.
Node& PanelScreen(Node& scene, std::string name);
// Gives the panel its close button, and the scene the five popups.
void AddShell(MinigamePanel& panel, Structs::MiniGames minigame);
void SharedPopups(Node& screen, Structs::MiniGames minigame);

// The host, who keeps facing the camera.
Onlooker& AddOnlooker(Node& scene, Structs::Babies host, Vec3 position, float scale);

// A place for the success effect, which is about two units across at a scale of 1.
Node& AddSuccessEffect(Node& parent, Vec3 position, float scale);

}  // namespace bawl::minigame
