/*
 * Ties the enumerator of each minigame to the coroutine that builds its scene, so that the rest of
 * the program can reach them through the Scenes registry.
 */
#include "scenes/minigames/minigames.h"

#include "app/shell/scene_loader.h"
#include "engine/scene/scenes.h"
#include "scenes/minigames/boat/boat_scene.h"
#include "scenes/minigames/cake/cake_scene.h"
#include "scenes/minigames/garden/garden_scene.h"
#include "scenes/minigames/jewels/jewels_scene.h"
#include "scenes/minigames/makeup/makeup_scene.h"
#include "scenes/minigames/mermaid/mermaid_scene.h"
#include "scenes/minigames/party/party_scene.h"
#include "scenes/minigames/sculpt/sculpt_scene.h"
#include "scenes/minigames/vet/vet_scene.h"

namespace bawl {

// The builders are handed over as functions and none is called here. The enumerator picks the
// scene's name, and its spelling can differ from the namespace: Jewells goes with jewels and
// Sculpture with sculpt.
void DefineMinigames(Scenes& scenes) {
  using Structs::MiniGames;
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Cake), cake::CakeScene);
  // Besides its scene, the cake game is given the registry itself, to make definitions of its own.
  cake::DefinePieces(scenes);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Garden), garden::GardenScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::MakeUp), makeup::MakeUpScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Boat), boat::BoatScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Party), party::PartyScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Mermaid), mermaid::MermaidScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Jewells), jewels::JewelsScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Vet), vet::VetScene);
  scenes.DefineStaged(SceneLoader::MinigameScene(MiniGames::Sculpture), sculpt::SculptScene);
}

}  // namespace bawl
