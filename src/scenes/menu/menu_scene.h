// The scene "1-Menu", which stays under every other, and the panels that are made on its canvas on demand.
#pragma once

namespace bawl {

class Scenes;

void DefineMenu(Scenes& scenes);

}  // namespace bawl
