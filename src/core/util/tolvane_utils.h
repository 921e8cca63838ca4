// Small helpers that the whole game shares. Those that nothing calls yet are in core/util/spare/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/date.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/object.h"

namespace bawl {

class Node;
class Tween;
namespace platform {
struct Platform;
}

namespace TolvaneUtils {

void Attach(const platform::Platform& platform);

// Debug output, switched off.
inline void Log(std::string_view, Color = {}) {}
inline void LogError(std::string_view) {}

// "2026-12-20 06:05:09", the form of every date in the save.
std::string TextDate(Date date);
// Anything but exactly that form gives kZeroDate.
void SetDate(std::string_view date, Date& outDate);
Date ParseDate(std::string_view date);

// "#RRGGBB" or "#RRGGBBAA"; anything else is white.
Color HexToColor(std::string_view hex);

std::string GetDeviceID();
// The code that the web and the shops know the device's language by: "pt-BR", "es-419"; "en" when there is none.
std::string GetLanguagueCode();
std::string LanguageCodeOf(std::string_view languageName);

// Whether the page named by the settings answers, with its marker near the start. Blocks for at most two seconds.
bool CheckInternet();
// The first 80 characters of a page, padded with NULs; empty on any failure.
std::string GetHtmlFromUri(const std::string& resource);

void SetLayer(Node& trans, Layer layer, bool childIncluded);
// Kills the tweens where they are and empties the list.
void CleanTweenList(std::vector<Ref<Tween>>& tweenList);

template <class Range>
auto ToList(Range&& array) {
  return std::vector(std::begin(array), std::end(array));
}

template <class T>
void ShuffleList(std::vector<T>& list, Random& random) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

}  // namespace TolvaneUtils
}  // namespace bawl
