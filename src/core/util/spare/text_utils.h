// The helpers of TolvaneUtils for dates, colours and texts that nothing calls yet. Texts are UTF-8.
#pragma once

#include "core/util/tolvane_utils.h"

namespace bawl {

class Resources;

namespace TolvaneUtils {

using PreciseDate = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::duration<double>;

inline void ShowMessage(std::string_view title, std::string_view msg) {}
inline void ShowNoAdAvailable() {}
inline void DrawLine(Vec3 start, Vec3 end, Color color, float duration) {}

inline std::string ToDateString(Date current) { return TextDate(current); }
std::string ToDateTimeString(PreciseDate current);
// 20240307.
int DateToInt(Date date);
int GetYearWeek(Date date);
inline bool DatesAreInTheSameWeek(Date date1, Date date2) { return GetYearWeek(date1) == GetYearWeek(date2); }
// "59s", "1h 1m", "1d 2h".
std::string FormatTime(TimeSpan t);
// One for every ten minutes begun.
int CalculateGemCost(TimeSpan difTime);
inline int CalculateGemCost(int minutes) { return CalculateGemCost(std::chrono::minutes(minutes)); }

inline Color GetColorWithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }
std::string GetHex(int dec);
std::string RGBToHex(Color color);
std::string GetStringWithColor(std::string_view text, std::string_view colorHex);
inline std::string GetStringWithColor(std::string_view text, Color color) {
  return GetStringWithColor(text, RGBToHex(color));
}
std::string GetStringBold(std::string_view text);

// The three readers throw on a text that they cannot read.
Vec2 StringToVector2(std::string sVector);
float StringToFloat(std::string str);
// Resolves \u00e9, \n and their kin.
std::string DecodeString(std::string_view str);
std::string FloatToString(float f);
// Drops control characters and combining marks.
std::string RemoveSpecialCharacters(std::string_view input);
// Keeps letters, digits and _-@#$%&()*+.
std::string RemoveAllSpecialCharacters(std::string_view input);
std::string MyEscapeURL(std::string_view url);
std::string GenerateRandomWord(int length, Random& random);
std::string Md5Sum(std::string_view strToEncrypt);
inline std::string GetMd5Hash(std::string_view input) { return Md5Sum(input); }
// The form in which an ad network names a test device.
std::string GetTestDeviceID();
std::vector<std::string> GetLinesFromFile(const Resources& resources, std::string_view file);

}  // namespace TolvaneUtils
}  // namespace bawl
