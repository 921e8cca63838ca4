/*
 * Carries the doll by making it a child of the path's moving node, and at the path's end gives the
 * director a callback that puts it back under the scene's root.
 */
#include "home/walking/path_on_earth.h"

#include "engine/scene/node.h"
#include "home/doll/character_controller.h"
#include "home/walking/path_director.h"

namespace bawl {

void PathOnEarth::Play() {
  CharacterController& character = *pathDirector->character;
  tweenPath->Restart();
  character.SetWalkingPath(true);
  character.node().SetParent(tweenPath->node(), Node::Keep::LocalPose);
  character.node().SetLocalPosition({}).SetLocalRotation(kNoRotation);
}

void PathOnEarth::OnCompletePath() {
  pathDirector->CompletePath([this] { pathDirector->character->node().SetParent(node().SceneRoot()); });
}

void PathOnEarth::SetListener() {
  // Clearing first keeps repeated calls from stacking listeners.
  tweenPath->onComplete.Clear();
  Listen(tweenPath->onComplete, &PathOnEarth::OnCompletePath);
}

}  // namespace bawl
