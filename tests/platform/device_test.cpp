/*
 * Checks through a scripted device how a system's locale becomes a language code and an English
 * name, and which addresses get opened.
 */
#include <gmock/gmock.h>

#include "platform/headless/scripted_device.h"

namespace bawl::platform {
namespace {

TEST(Device, UnderstandsTheSystemsWaysOfNamingALanguage) {
  const struct {
    const char *given, *code, *name;
  } cases[] = {{"pt_BR.UTF-8", "pt", "Portuguese (Brazil)"},
               {"de_AT@euro", "de", "German"},
               {"fr:en", "fr", "French"},
               {"C.UTF-8", "en", "English"},
               {"", "en", "English"},
               {"zh_CN", "zh", ""}};
  for (const auto& [given, code, name] : cases) {
    ScriptedDevice device;
    // Code and name can part: "zh_CN" keeps its code but has an empty name, while "C.UTF-8" falls
    // back to English in both.
    device.locale = NormalizeLocale(given);
    EXPECT_EQ(device.LanguageCode(), code) << given;
    EXPECT_EQ(device.LanguageName(), name) << given;
  }
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  ScriptedDevice device;
  for (const char* address : {"file:///etc/passwd", "--help", "", "https://a\nb", "https://example.org/"}) {
    device.OpenAddress(address);
  }
  // Matches the whole list, so a refused address that got through would fail here too.
  EXPECT_THAT(device.openedAddresses, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace bawl::platform
