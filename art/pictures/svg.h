// Drawings are SVG files that may use the shared palette and shapes of art/sprites/defs.svg, and those of a defs.svg
// in their own folder. Where two share an id, the nearer one wins.
#pragma once

#include <string>
#include <vector>

#include "art/baker/oven.h"
#include "engine/render/image.h"

namespace bawl::art {

// The drawing `file` followed by the defs it may use: the inputs of a job that renders it.
std::vector<std::string> SvgInputs(const std::filesystem::path& root, const std::string& file);

// As many pixels as the root's width and height say, or else its viewBox. Throws if the file is malformed.
Image RenderSvg(const Oven& oven, const std::string& file);

}  // namespace bawl::art
