// The door that every way into the cinema leads through.
#pragma once

namespace bawl {

// Starts the switch to the cinema, from an island or else from a house, and answers whether it did. It does not while
// another switch is under way, the cinema is switched off or it has no episodes; with no internet a message says why.
bool EnterCinema(bool fromWorld);

}  // namespace bawl
