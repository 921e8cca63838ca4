// Chooses what stands behind each service that a phone would bring. The game's own logic knows only the interfaces in
// platform/outside/, so this is the one place to change for a real store or ad network.
#pragma once

namespace bawl {

class Engine;
class Node;

// Those that are plain objects.
void AttachOutsideServices(Engine& engine);
// Those that are components, and last for the whole run.
void AddOutsideServices(Node& parent);

}  // namespace bawl
