// The stage plans of what the ads put over the game. Each fills an empty node.
#pragma once

namespace bawl {

class Node;

namespace ads {

// Its buttons are "Allow" and "Refuse".
void ConsentForm(Node& root);
void DollCard(Node& root);
void MoreAppsBanner(Node& root);

}  // namespace ads
}  // namespace bawl
