#pragma once

namespace bawl {

class Node;
class SplashDirector;

// Adds the splash's canvas, with the logo and the loading bar, to the scene, and wires the director to it.
void SplashLook(Node& scene, SplashDirector& director);

}  // namespace bawl
