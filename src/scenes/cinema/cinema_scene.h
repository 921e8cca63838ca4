// The cinema's theatre, and the panels that play the intro videos.
#pragma once

namespace bawl {

class Scenes;

void DefineCinema(Scenes& scenes);

}  // namespace bawl
