// Sprites are packed by group, so that a screen loads and binds few textures. Any job named "sprites/<group>/..." that
// writes "sprites/<group>/<name>.png" adds a sprite, which the game finds by its bare name. Beside it, "<name>.border"
// may hold the four nine-slice margins in pixels: left, bottom, right, top. Big pictures stay textures of their own.
#pragma once

#include "art/baker/recipes.h"

namespace bawl::art {

constexpr int kLargePage = 2048;
// For a catalogue, of which a screen shows only a few at a time: a page this small is decoded without a visible pause.
constexpr int kSmallPage = 1024;

// Adds the job that packs `group`, unless the book has it already.
void AddAtlas(Cookbook& book, const std::string& group, int pageSize = kLargePage);

}  // namespace bawl::art
