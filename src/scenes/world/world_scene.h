// The three world scenes, and the manager that colours them.
#pragma once

namespace bawl {

class Node;
class Scenes;

void DefineWorldScenes(Scenes& scenes);

// Goes with the managers that last for the run, since houses and minigames take their world's colours too.
void WorldColors(Node& node);

}  // namespace bawl
