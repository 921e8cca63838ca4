#pragma once

namespace bawl {

class Resources;

// Reads every table of data/, so that a mistake in one stops the game as it starts and not in the middle of play.
// Throws, naming the file, the key and what was expected.
void CheckGameData(const Resources& resources);

}  // namespace bawl
