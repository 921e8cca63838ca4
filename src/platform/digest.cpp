/*
 * Computes MD5 and SHA-256 through OpenSSL's EVP interface, with one Digest object for each
 * result. Bytes go in through Add, in order and in as many pieces as needed, and Finish ends the
 * calculation, so it must be called last and only once.
 */
#include "platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bawl::platform {
namespace {

class Digest {
 public:
  explicit Digest(const EVP_MD* kind) {
    // OpenSSL can refuse an algorithm, for instance under a restrictive configuration, so a failed
    // start throws.
    if (!context_ || !EVP_DigestInit_ex(context_.get(), kind, nullptr)) throw std::runtime_error("Cannot digest");
  }

  Digest& Add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
    return *this;
  }

  std::string Finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), bytes.data(), &size);
    // Only the first size bytes are filled: 16 for MD5, giving 32 digits. The padding keeps
    // leading zeros, so 0x0a becomes "0a".
    return fmt::format("{:02x}", fmt::join(bytes.begin(), bytes.begin() + size, ""));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Hex(std::string_view bytes) { return Digest(EVP_md5()).Add(bytes).Finish(); }

std::string Sha256Hex(std::string_view bytes) { return Digest(EVP_sha256()).Add(bytes).Finish(); }

std::optional<std::string> Sha256OfFile(const std::filesystem::path& file) {
  constexpr std::streamsize kPiece = 1 << 16;
  std::ifstream in(file, std::ios::binary);
  std::vector<char> piece(kPiece);
  Digest digest(EVP_sha256());
  while (in.read(piece.data(), kPiece) || in.gcount() > 0) digest.Add({piece.data(), static_cast<size_t>(in.gcount())});
  // The last, short read fails yet still delivers bytes, hence the count in the loop's test: 70000
  // bytes arrive as 65536 and 4464. Only reaching the end counts as success, so a file that will
  // not open gives nothing, while an empty one gives the digest of no bytes.
  if (!in.eof() || in.bad()) return std::nullopt;
  return digest.Finish();
}

}  // namespace bawl::platform
