#pragma once

namespace bawl {

class Node;

namespace menu {

enum class LegalText { Terms, Privacy };

// A framed page, "Terms" or "Privacy", that springs up when it is shown. Unless the text has the page to itself, the
// bottom 230 units are left for buttons.
Node& LegalPage(Node& parent, LegalText text, bool roomForButtons);

}  // namespace menu
}  // namespace bawl
