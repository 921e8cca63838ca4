/*
 * Values become CBOR bytes and then Base64 text, and reading undoes the two steps in reverse. The
 * file functions build on the string pair, and the typed readers on ReadFileObject.
 */
#include "core/auxiliary/serialization_manager.h"

#include <nlohmann/json.hpp>

#include "core/util/base64.h"
#include "platform/files.h"

namespace bawl::SerializationManager {

std::string SerializeToString(const Value& o) { return EncodeBase64(SerializeToStream(o).view()); }

Value DeserializeFromString(std::string_view text) { return Value::from_cbor(DecodeBase64(text)); }

std::stringstream SerializeToStream(const Value& o) {
  std::stringstream stream;
  Value::to_cbor(o, static_cast<std::ostream&>(stream));
  return stream;
}

Value DeserializeFromStream(std::stringstream stream) { return Value::from_cbor(stream.str()); }

void SaveFile(const std::filesystem::path& file, const Value& info) {
  // The ending is appended, not swapped: "a.b" is kept in "a.b.dat".
  if (!platform::WriteFile(file.string() + ".dat", SerializeToString(info))) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// The default stands in only when no text could be read. A file whose text does not decode throws
// instead.
Value ReadFileObject(const std::filesystem::path& file, const Value& dafaultValue) {
  const auto text = platform::ReadFile(file.string() + ".dat");
  return text ? DeserializeFromString(*text) : dafaultValue;
}

std::string ReadFileString(const std::filesystem::path& file, const std::string& dafaultValue) {
  // The JSON value converts implicitly here, which throws if it holds no string.
  return ReadFileObject(file, dafaultValue);
}

int ReadFileInt(const std::filesystem::path& file, int dafaultValue) { return ReadFileObject(file, dafaultValue); }

bool ReadFileBool(const std::filesystem::path& file, bool dafaultValue) { return ReadFileObject(file, dafaultValue); }

}  // namespace bawl::SerializationManager
