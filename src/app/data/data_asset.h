#pragma once

#include <memory>
#include <string>

#include "app/data/data_reader.h"
#include "core/singleton/singleton_scriptable_object.h"
#include "engine/resources/resources.h"

namespace bawl {

// Reads one file of data/. Throws if it is missing or bad, which CheckGameData has ruled out by the time the game runs.
template <class T>
T ReadData(const Resources& resources, const std::string& file = T::kFile) {
  return DataReader::Parse<T>(resources.Read(file), file);
}

// Data that the whole game reaches through `T::Instance()`, read from `T::kFile`.
template <class T>
class DataAsset : public SingletonScriptableObject<T> {
 public:
  static std::shared_ptr<T> Read(const Resources& resources) { return std::make_shared<T>(ReadData<T>(resources)); }
};

}  // namespace bawl
