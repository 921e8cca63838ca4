// MD5 digests of texts and streams, as lower-case hexadecimal. For checksums only: MD5 keeps no secrets.
#pragma once

#include <algorithm>
#include <istream>
#include <iterator>

#include "platform/digest.h"

namespace bawl::EasyMD5 {

// Writes out a digest that is already made.
inline std::string GetMd5Hash(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
  return hex;
}

inline bool SameDigits(std::string_view lowerCase, std::string_view hash) {
  return std::ranges::equal(lowerCase, hash, [](unsigned char a, unsigned char b) { return a == std::tolower(b); });
}

inline bool VerifyMd5Hash(std::string_view bytes, std::string_view hash) { return SameDigits(GetMd5Hash(bytes), hash); }
inline std::string Hash(std::string_view text) { return platform::Md5Hex(text); }
// Of what is left to read.
inline std::string Hash(std::istream& file) { return Hash(std::string(std::istreambuf_iterator(file), {})); }
inline bool Verify(std::string_view text, std::string_view hash) { return SameDigits(Hash(text), hash); }
inline bool Verify(std::istream& file, std::string_view hash) { return SameDigits(Hash(file), hash); }

}  // namespace bawl::EasyMD5
