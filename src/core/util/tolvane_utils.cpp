/*
 * Converts dates, colours and language names, and reaches the device, the settings and the network
 * through one shared platform. Attach must come before GetDeviceID, GetLanguagueCode,
 * CheckInternet and GetHtmlFromUri; the other functions do without it. Unreadable input is
 * answered with a fixed value instead of an exception: kZeroDate, white, "en" or, for a page that
 * failed, an empty string.
 */
#include "core/util/tolvane_utils.h"

#include <fmt/format.h>

#include <charconv>

#include "core/run_state.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace bawl::TolvaneUtils {
namespace {

constexpr double kInternetTimeout = 2;
constexpr size_t kPageHeadLength = 80;

// A later match overrides an earlier one: "Spanish (Mexico)" is es-419, but "Serbian (Latin)" is sr.
constexpr std::pair<std::string_view, std::string_view> kLanguageWords[] = {
    {"Spanish", "es"},       {"English", "en"},     {"German", "de"},    {"Italian", "it"},      {"French", "fr"},
    {"Portuguese", "pt-PT"}, {"Portugal", "pt-PT"}, {"Brazil", "pt-BR"}, {"Danish", "da"},       {"Norwegian", "no"},
    {"Sweden", "sv"},        {"Swedish", "sv"},     {"Finnish", "fi"},   {"Dutch", "nl"},        {"Hebrew", "he"},
    {"Japanese", "ja"},      {"Mexico", "es-419"},  {"Latin", "es-419"}, {"Americas", "es-419"}, {"Thai", "th"},
    {"Turkish", "tr"},       {"Croatian", "hr"},    {"Hungarian", "hu"}, {"Polish", "pl"},       {"Romanian", "ro"},
    {"Czech", "cs"},         {"Greek", "el"},       {"Russian", "ru"},   {"Serbian", "sr"},      {"Slovenian", "sl"},
    {"Bulgarian", "bg"},     {"Georgian", "ka"},
};

Service<const platform::Platform> device;

}  // namespace

void Attach(const platform::Platform& platform) { device.Attach(platform); }

std::string TextDate(Date date) {
  const auto midnight = std::chrono::floor<std::chrono::days>(date);
  const std::chrono::year_month_day day(midnight);
  const std::chrono::hh_mm_ss time(date - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

void SetDate(std::string_view date, Date& outDate) { outDate = ParseDate(date); }

Date ParseDate(std::string_view date) {
  using namespace std::chrono;
  // The length comes first because number reads at fixed offsets without checking bounds.
  if (date.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) return kZeroDate;
  const auto number = [date](size_t at, size_t digits) {
    int value = 0;
    // On a failure from_chars leaves value at 0, so letters in place of the month give month 0,
    // which ok() refuses.
    std::from_chars(date.data() + at, date.data() + at + digits, value);
    return value;
  };
  const year_month_day day = year(number(0, 4)) / number(5, 2) / number(8, 2);
  // Turns down days such as 2023-02-30 before they are converted to a point in time.
  if (!day.ok()) return kZeroDate;
  const Date parsed = sys_days(day) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
  // Writing it back catches every wrong separator, stray letter and hour 25 at once.
  return parsed > kZeroDate && TextDate(parsed) == date ? parsed : kZeroDate;
}

Color HexToColor(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return kWhite;
  uint32_t value = 0;
  // from_chars stops at the first character that is no hexadecimal digit, so "#12G456" ends early
  // and gives white.
  if (std::from_chars(hex.begin() + 1, hex.end(), value, 16).ptr != hex.end()) return kWhite;
  // With nine characters the lowest byte is alpha: #11223380 splits into 112233 and 128 / 255,
  // about 0.5.
  return hex.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.0f);
}

std::string GetDeviceID() { return device->device.Id(); }

std::string GetLanguagueCode() { return LanguageCodeOf(device->device.LanguageName()); }

std::string LanguageCodeOf(std::string_view languageName) {
  std::string_view found = "en";
  for (const auto& [word, code] : kLanguageWords) {
    // There is no break, so the last matching row of the table decides: "Portuguese (Brazil)"
    // first gives pt-PT, then pt-BR. Matching is case-sensitive.
    if (languageName.find(word) != languageName.npos) found = code;
  }
  return std::string(found);
}

bool CheckInternet() {
  const std::string head = GetHtmlFromUri(device->settings.Get("reachabilityAddress"));
  // The marker must lie wholly within the 80 characters that GetHtmlFromUri keeps.
  return !head.empty() && head.find(device->settings.Get("reachabilityMarker")) != head.npos;
}

std::string GetHtmlFromUri(const std::string& resource) {
  // Wait holds up the calling thread until the answer or the timeout.
  platform::HttpResponse response = device->http.Send({.url = resource, .timeout = kInternetTimeout})->Wait();
  if (!response.ok() || response.status < 200 || response.status > 298) return {};
  // Cuts a long page and fills up a short one, so every success is exactly 80 characters long,
  // even for an empty page. CheckInternet can therefore take an empty string as failure.
  response.body.resize(kPageHeadLength, '\0');
  return response.body;
}

void SetLayer(Node& trans, Layer layer, bool childIncluded) {
  trans.layer = layer;
  if (childIncluded) trans.Walk([layer](Node& node) { node.layer = layer; });
}

void CleanTweenList(std::vector<Ref<Tween>>& tweenList) {
  // The list is emptied before the first kill, so the loop runs over its own copy. If a kill sets
  // off code that adds to the list, the loop is not disturbed and the new tween stays.
  for (const Ref<Tween>& tween : std::exchange(tweenList, {})) Kill(tween);
}

}  // namespace bawl::TolvaneUtils
