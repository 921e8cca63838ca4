// Reads what a parent has typed.
#pragma once

#include <optional>
#include <string_view>

namespace bawl {

std::string_view Trimmed(std::string_view text);

// A decimal number that fits an int, with an optional sign and spaces around it.
std::optional<int> ParseWholeNumber(std::string_view text);

// Whether it is a mailbox of RFC 5322: "ana@example.org", or "Ana <ana@example.org>". Letters beyond ASCII are
// allowed, as in RFC 6532. Control characters never are, since the address ends up in the header of an e-mail.
bool IsMailbox(std::string_view text);

}  // namespace bawl
