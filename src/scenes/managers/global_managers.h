// The managers that live for the whole run.
#pragma once

namespace bawl {

class Node;

// Fills a node that, when it wakes, leaves its scene for good and takes them along.
void GlobalManagers(Node& root);

}  // namespace bawl
