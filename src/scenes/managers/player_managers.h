#pragma once

namespace bawl {

class Node;

// Puts under `parent`, which must last for the run, the player with its managers, the daily tasks, the time away and
// the older analytics layer. They hold nothing until PersistentDataObject::InitParameters and PlayerManager::Init.
void AddPlayerManagers(Node& parent);

}  // namespace bawl
