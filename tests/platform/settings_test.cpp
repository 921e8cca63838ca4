/*
 * Lays a user's settings file over one of defaults and checks that a mistake in it is reported
 * once, by file and key, while the default stays in force.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace bawl::platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, AMistakeNamesItsFileAndKeyAndLeavesTheDefault) {
  const TemporaryFolder folder;
  const auto defaults = folder.path() / "defaults.json";
  const auto mine = folder.path() / "mine.json";
  WriteFile(defaults, R"({"quality": "auto", "address": "bundle:a"})");
  EXPECT_TRUE(Settings(defaults, mine).problems().empty());

  // A wrong type or an unknown key costs only that entry, so the new address holds. Broken JSON
  // costs the whole file, even the address that stands before the break.
  const struct {
    const char *text, *named, *address;
  } cases[] = {
      {R"({"quality": 3, "address": "http://b"})", "\"quality\"", "http://b"},
      {R"({"qualty": "fast", "address": "http://b"})", "\"qualty\"", "http://b"},
      {R"({"address": "http://b", "quality": fast})", "\"quality\"", "bundle:a"},
      {"[]", "object", "bundle:a"},
  };
  for (const auto& [text, named, address] : cases) {
    SCOPED_TRACE(text);
    WriteFile(mine, text);
    const Settings settings(defaults, mine);
    // One matcher in ElementsAre means exactly one problem, naming both the file and the key.
    EXPECT_THAT(settings.problems(), ElementsAre(AllOf(HasSubstr("mine.json"), HasSubstr(named))));
    EXPECT_EQ(settings.Get("quality"), "auto");
    EXPECT_EQ(settings.Get("address"), address);
  }
}

}  // namespace
}  // namespace bawl::platform
