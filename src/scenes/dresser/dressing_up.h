// Dressing up: the wardrobe's panel, and the photo booth with its own.
#pragma once

namespace bawl {

class Node;
class Scenes;

void DefineDressingUp(Scenes& scenes);

// The stage plans. Each fills an empty node.
namespace dressing {

void HouseDresser(Node& root);
void BoothDresser(Node& root);
void PhotoBooth(Node& scene);

}  // namespace dressing
}  // namespace bawl
