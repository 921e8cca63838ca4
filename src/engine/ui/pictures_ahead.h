// Readies the pictures of what is about to be shown: their files are decoded on other threads, so that the first frame
// that draws them only has to upload them.
#pragma once

namespace bawl {

class Node;

// The textures of the meshes and interface images under `root`, leaving out what is switched off.
void DecodePicturesAhead(Node& root);

}  // namespace bawl
