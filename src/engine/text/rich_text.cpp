/*
 * Turns markup into characters with one look for each. Parse keeps a stack of looks whose top
 * applies to the next character; Open decides whether a tag is an opening one and what it changes.
 * Tags that are not recognised go through as ordinary characters.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace bawl {
namespace {

std::optional<uint32_t> ParseNumber(std::string_view digits, int base) {
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  // The whole text must be a number that fits: "12x", an empty string and an overflow all give
  // nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// `look` as the opening tag changes it; nothing if it is not one.
std::optional<TextLook> Open(std::string_view tag, TextLook look) {
  constexpr std::string_view kColor = "color=#", kSize = "size=";
  if (tag == "i") {
    look.italic = true;
  } else if (tag.starts_with(kColor)) {
    tag.remove_prefix(kColor.size());
    const auto hex = ParseNumber(tag, 16);
    if (!hex || (tag.size() != 6 && tag.size() != 8)) return std::nullopt;
    // With eight digits the last two are the opacity: 80 is 128, or about 0.5.
    look.color = tag.size() == 6 ? Rgb(*hex) : Rgb(*hex >> 8, (*hex & 255) / 255.0f);
  } else if (tag.starts_with(kSize) && tag.ends_with('%')) {
    // "size=120%" leaves "120" and a scale of 1.2. The scale replaces the outer one and is not
    // multiplied by it.
    const auto percent = ParseNumber(tag.substr(kSize.size(), tag.size() - kSize.size() - 1), 10);
    if (!percent) return std::nullopt;
    look.scale = *percent / 100.0f;
  } else if (tag != "b") {
    return std::nullopt;
  }
  return look;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  const std::u32string source = utf8::Decode(markup);
  RichText text;
  // The first entry is the default look and is never popped, so back() always has something to
  // return.
  std::vector<TextLook> open(1);
  for (size_t i = 0; i < source.size(); ++i) {
    char32_t character = source[i];
    // A "<" with no ">" after it is an ordinary character.
    if (const size_t end = character == '<' ? source.find('>', i) : source.npos; end != source.npos) {
      const std::string tag = utf8::Encode(source.substr(i + 1, end - i - 1));
      if (const auto look = Open(tag, open.back())) {
        open.push_back(*look);
        i = end;
        continue;
      }
      // Closing tags are not matched by name: each ends the latest look. This is why <b> is pushed
      // too, though it changes nothing.
      if (open.size() > 1 && (tag == "/color" || tag == "/size" || tag == "/i" || tag == "/b")) {
        open.pop_back();
        i = end;
        continue;
      }
      if (tag == "br") {
        character = '\n';
        i = end;
      }
    }
    text.characters += character;
    text.looks.push_back(open.back());
  }
  return text;
}

RichText RichText::Plain(std::string_view text) {
  RichText plain{utf8::Decode(text), {}};
  plain.looks.resize(plain.characters.size());
  return plain;
}

}  // namespace bawl
