// Keeps single values in files of the player's data folder, as the Base64 text of their CBOR encoding.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <sstream>
#include <string>

#include "core/util/spare/text_utils.h"

namespace bawl::SerializationManager {

using Value = nlohmann::ordered_json;

// What reads throws on bytes that hold no value, or one of another type.
std::string SerializeToString(const Value& o);
Value DeserializeFromString(std::string_view text);
std::stringstream SerializeToStream(const Value& o);
Value DeserializeFromStream(std::stringstream stream);

// `file` is a path without its ending, ".dat".
void SaveFile(const std::filesystem::path& file, const Value& info);
Value ReadFileObject(const std::filesystem::path& file, const Value& dafaultValue);
std::string ReadFileString(const std::filesystem::path& file, const std::string& dafaultValue);
int ReadFileInt(const std::filesystem::path& file, int dafaultValue);
bool ReadFileBool(const std::filesystem::path& file, bool dafaultValue);

inline std::string Md5Encrypter(std::string_view strToEncrypt) { return TolvaneUtils::Md5Sum(strToEncrypt); }
using TolvaneUtils::GenerateRandomWord;

}  // namespace bawl::SerializationManager
