// Chooses what stands behind each service that a phone would bring. The game's own logic knows only the interfaces in
// platform/outside/, so this is the one place to change for a real store or ad network.
#pragma once

namespace bawl {

class Engine;

void AttachOutsideServices(Engine& engine);

}  // namespace bawl
