/*
 * Both directions shift input into `bits` and take output from its top, with `count` the number of
 * bits still waiting.
 */
#include "core/util/base64.h"

#include <cstdint>
#include <stdexcept>

namespace bawl {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
  }
  // Pads the last digit with zero bits: "M" (77) gives 19 and then 16, so "TQ", and the next line
  // completes "TQ==".
  if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
  return text.append(-text.size() % 4, '=');
}

std::string DecodeBase64(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  // Reading stops at the first '='; leftover bits are dropped.
  for (const char digit : text.substr(0, text.find('='))) {
    const size_t value = kAlphabet.find(digit);
    if (value == kAlphabet.npos) throw std::invalid_argument("not Base64");
    bits = bits << 6 | value;
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

}  // namespace bawl
