// The stage plans of the parents' area.
#pragma once

namespace bawl {

class MenuDirector;
class Node;
class Scenes;

void DefineParentsArea(Scenes& scenes);
// Gives the menu scene the camera and the sheet from which a poster is printed.
void AddPosterPress(Node& scene, MenuDirector& director);

namespace parents {

// Each fills an empty node.
void Area(Node& root);
void AgeGate(Node& root);

}  // namespace parents
}  // namespace bawl
