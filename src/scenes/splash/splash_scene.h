// The first scene: the splash, and the managers that stay for the whole run.
#pragma once

namespace bawl {

class Node;

void SplashScene(Node& root);

}  // namespace bawl
