// The scenes of the minigames.
#pragma once

namespace bawl {

class Scenes;

void DefineMinigames(Scenes& scenes);

}  // namespace bawl
