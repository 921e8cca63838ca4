/*
 * Formats dates, time spans and colours, reads numbers and escapes back from text, and filters,
 * hashes or splits strings. Both character filters go through Filtered, which judges whole code
 * points rather than bytes. GetTestDeviceID hashes GetDeviceID, so TolvaneUtils must have its
 * platform attached before that call.
 */
#include "core/util/spare/text_utils.h"

#include <fmt/format.h>

#include <locale>

#include "engine/resources/resources.h"
#include "engine/text/utf8.h"
#include "platform/digest.h"

namespace bawl::TolvaneUtils {
namespace {

using namespace std::chrono;

// Keeps the code points for which keep returns true. The locale is built once, on first use, and
// its constructor throws if the system has no C.UTF-8.
template <class Keep>
std::string Filtered(std::string_view input, Keep keep) {
  static const std::locale unicode("C.UTF-8");
  std::u32string text = utf8::Decode(input);
  std::erase_if(text, [&](char32_t letter) { return !keep(static_cast<wchar_t>(letter), unicode); });
  return utf8::Encode(text);
}

}  // namespace

std::string ToDateTimeString(PreciseDate current) {
  // Rounding down, not towards zero, keeps the remainder within 0 to 999 for dates before 1970
  // too.
  const Date whole = floor<seconds>(current);
  return fmt::format("{}.{:03}", TextDate(whole), (current - whole).count());
}

int DateToInt(Date date) {
  const year_month_day day(floor<days>(date));
  // Year, month and day take separate decimal places, so comparing two results compares the dates.
  return static_cast<int>(day.year()) * 10000 + static_cast<unsigned>(day.month()) * 100 +
         static_cast<unsigned>(day.day());
}

int GetYearWeek(Date date) {
  const year_month_day day(floor<days>(date));
  const year_month_day firstMonday(sys_days(day.year() / day.month() / Monday[1]));
  const int dayOfYear = (sys_days(day) - sys_days(day.year() / January / 1)).count() + 1;
  return (dayOfYear - static_cast<int>(static_cast<unsigned>(firstMonday.day()))) / 7;
}

std::string FormatTime(TimeSpan t) {
  // Fractions are dropped for display only; the tests below use the exact span, so 60.5 seconds
  // shows as "1m 0s".
  const long whole = static_cast<long>(t.count());
  const long inMinutes = whole / 60, inHours = whole / 3600;
  if (t <= 60s) return fmt::format("{}s", whole % 60);
  if (t <= 60min) return fmt::format("{}m {}s", inMinutes % 60, whole % 60);
  if (t <= 24h) return fmt::format("{}h {}m", inHours % 24, inMinutes % 60);
  return t <= 25h ? fmt::format("{}h", inHours) : fmt::format("{}d {}h", inHours / 24, inHours % 24);
}

// 601 seconds make 1.0017 and cost 2; exactly 600 cost 1, and zero costs nothing.
int CalculateGemCost(TimeSpan difTime) { return static_cast<int>(std::ceil(difTime / 10min)); }

// Takes 0 to 15; at throws for anything else, as a negative number turns into a huge index.
std::string GetHex(int dec) { return {std::string_view("0123456789ABCDEF").at(dec)}; }

std::string RGBToHex(Color color) {
  // Clamping first keeps each channel to two digits: 0.2 becomes 51, written 33, and 1.7 becomes
  // FF. Alpha is left out.
  const glm::ivec4 bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

// The tag adds the # itself, so colorHex comes without one, as RGBToHex returns it.
std::string GetStringWithColor(std::string_view text, std::string_view colorHex) {
  return fmt::format("<color=#{}>{}</color>", colorHex, text);
}

std::string GetStringBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

Vec2 StringToVector2(std::string sVector) {
  if (sVector.starts_with('(') && sVector.ends_with(')')) sVector = sVector.substr(1, sVector.size() - 2);
  const size_t comma = sVector.find(',');
  // stof stops at the comma and skips leading spaces, so "(1.5, 2)" gives 1.5 and 2. Without a
  // comma the second call gets an empty string and throws.
  return {std::stof(sVector), std::stof(sVector.substr(comma == sVector.npos ? sVector.size() : comma + 1))};
}

float StringToFloat(std::string str) {
  // Accepts a decimal comma: "1,5" reads as 1.5. A thousands separator is not understood, so
  // "1,234.5" reads as 1.234.
  std::ranges::replace(str, ',', '.');
  return std::stof(str);
}

std::string DecodeString(std::string_view str) {
  constexpr std::string_view kEscapes = "abfnrtv", kMeanings = "\a\b\f\n\r\t\v";
  std::string decoded;
  for (size_t i = 0; i < str.size(); ++i) {
    // The increment runs only after a backslash and moves i onto the escape letter. If the text
    // ends at the backslash, i equals the size and at throws.
    if (str[i] != '\\' || ++i == str.size()) {
      decoded += str.at(i);
    } else if (str[i] == 'u') {
      size_t digits = 0;
      const auto code = static_cast<char32_t>(std::stoul(std::string(str.substr(i + 1, 4)), &digits, 16));
      if (digits != 4) throw std::invalid_argument("\\u needs four hexadecimal digits");
      decoded += utf8::Encode(std::u32string(1, code));
      // Leaves i on the last digit; the loop's own increment then steps past it.
      i += digits;
    } else {
      const size_t escape = kEscapes.find(str[i]);
      decoded += escape == kEscapes.npos ? str[i] : kMeanings[escape];
    }
  }
  return decoded;
}

std::string FloatToString(float f) { return fmt::format("{}", f); }

std::string RemoveSpecialCharacters(std::string_view input) {
  return Filtered(input, [](wchar_t letter, const std::locale& unicode) {
    const bool combining = letter >= 0x300 && letter <= 0x36F;
    // isspace is asked as well because isprint refuses tabs and line breaks, which are to stay. A
    // precomposed é stays whole, while e followed by U+0301 loses its accent.
    return std::isspace(letter, unicode) || (std::isprint(letter, unicode) && !combining);
  });
}

std::string RemoveAllSpecialCharacters(std::string_view input) {
  return Filtered(input, [](wchar_t letter, const std::locale& unicode) {
    return std::isalnum(letter, unicode) || std::wstring_view(L"_-@#$%&()*+").find(letter) != std::wstring_view::npos;
  });
}

std::string MyEscapeURL(std::string_view url) {
  std::string escaped;
  // The byte must be unsigned, as isalnum is undefined for negative values. Letters beyond ASCII
  // are escaped byte by byte: é becomes %c3%a9.
  for (const unsigned char byte : url) {
    const bool plain = std::isalnum(byte) || std::string_view("-_.~").find(byte) != std::string_view::npos;
    escaped += plain ? std::string(1, byte) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

std::string GenerateRandomWord(int length, Random& random) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string word;
  // The signed size makes a zero or negative length end at once with an empty word.
  while (std::ssize(word) < length) {
    const char letter = random.Pick(kLetters);
    // Digits pass through tolower unchanged.
    word += random.Range(0, 2) == 1 ? std::tolower(letter) : letter;
  }
  return word;
}

std::string Md5Sum(std::string_view strToEncrypt) { return platform::Md5Hex(strToEncrypt); }

std::string GetTestDeviceID() {
  std::string id = Md5Sum(GetDeviceID());
  for (char& digit : id) digit = std::toupper(digit);
  return id;
}

std::vector<std::string> GetLinesFromFile(const Resources& resources, std::string_view file) {
  const std::string text = resources.Read(file);
  std::vector<std::string> lines;
  // The separator is a string_view because a bare literal would count its closing NUL. A lone \n
  // does not split and stays in the line; blank lines are dropped.
  for (const auto line : std::views::split(text, std::string_view("\r\n"))) {
    if (!line.empty()) lines.emplace_back(line.begin(), line.end());
  }
  return lines;
}

}  // namespace bawl::TolvaneUtils
