#pragma once

namespace bawl {

class Scenes;

// Defines the template "UI/Food/<name>" of every food, and of the snowy island's bottle.
void DefineFoods(Scenes& scenes);

}  // namespace bawl
