#include "services/parents/typed_text.h"

#include <algorithm>
#include <charconv>

namespace bawl {
namespace {

bool HasControlCharacter(std::string_view text) {
  unsigned char previous = 0;
  for (const unsigned char c : text) {
    const bool isC1 = previous == 0xC2 && c < 0xA0;  // U+0080 to U+009F, in UTF-8.
    if (c < ' ' || c == 0x7F || isC1) return true;
    previous = c;
  }
  return false;
}

// Each method takes one production of the grammar off the front of the text, and says whether it was there.
class MailboxReader {
 public:
  explicit MailboxReader(std::string_view text) : rest(text) {}

  bool BareAddress() { return Address() && rest.empty(); }

  bool NamedAddress() {
    while (Blanks() && (Atom() || Take('.') || Enclosed('"', '"'))) continue;
    return Take('<') && Address() && Take('>') && Blanks() && rest.empty();
  }

 private:
  bool Address() { return Side('"', '"') && Take('@') && Side('[', ']'); }

  // Either side of the @: dotted words, or anything between its own pair of marks.
  bool Side(char open, char close) {
    return Blanks() && (rest.starts_with(open) ? Enclosed(open, close) : DotAtom()) && Blanks();
  }

  bool DotAtom() {
    while (Atom()) {
      if (!Take('.')) return true;
    }
    return false;
  }

  bool Atom() {
    const size_t length = std::min(rest.find_first_of("()<>[]:;@\\,.\" "), rest.size());
    rest.remove_prefix(length);
    return length > 0;
  }

  // Spaces and comments, of which there may be none.
  bool Blanks() {
    while (Take(' ') || rest.starts_with('(')) {
      if (rest.starts_with('(') && !Enclosed('(', ')')) return false;
    }
    return true;
  }

  // Only comments nest. Takes nothing unless it is closed.
  bool Enclosed(char open, char close) {
    if (!rest.starts_with(open)) return false;
    int depth = 1;
    for (size_t i = 1; i < rest.size(); ++i) {
      if (rest[i] == '\\') {
        ++i;
      } else if (rest[i] == close && --depth == 0) {
        rest.remove_prefix(i + 1);
        return true;
      } else if (rest[i] == '(' && open == '(') {
        ++depth;
      }
    }
    return false;
  }

  bool Take(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }

  std::string_view rest;
};

}  // namespace

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool IsMailbox(std::string_view text) {
  return !HasControlCharacter(text) && (MailboxReader(text).BareAddress() || MailboxReader(text).NamedAddress());
}

}  // namespace bawl
