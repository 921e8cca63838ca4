/*
 * Checks the small helpers for JSON, ini files, stored values, encodings and formatting, together
 * with the component that allows one instance per run. The file tests write into the test device's
 * data folder and read the result back, while the others compare plain return values. The last
 * test needs a restart, because the rule it checks lasts as long as a run.
 */
#include <nlohmann/json.hpp>

#include "core/auxiliary/easy_md5.h"
#include "core/auxiliary/ini_parser.h"
#include "core/auxiliary/serialization_manager.h"
#include "core/auxiliary/super_json.h"
#include "core/components/scene_traits.h"
#include "core/util/base64.h"
#include "core/util/spare/math_utils.h"
#include "platform/files.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using namespace std::chrono_literals;
using AuxiliaryTest = EngineTest;

TEST_F(AuxiliaryTest, SuperJsonKeepsEveryPlainValueAsText) {
  EXPECT_EQ(SuperJson::JsonToDictionary(R"({"a": "caf\u00e9, \"x\"", "n":[1,2], "o":{"b": true}})").dump(),
            R"({"a":"café, \"x\"","n":["1","2"],"o":{"b":"true"}})");
  // Two arrays side by side are not valid JSON, yet they are accepted and named array0 and array1
  // by position.
  EXPECT_EQ(SuperJson::JsonToDictionary(R"(["a"][{"k":1}])").dump(), R"({"array0":["a"],"array1":[{"k":"1"}]})");
  EXPECT_ANY_THROW(SuperJson::JsonToDictionary(R"({"a":1,"a":2})"));
  // An object whose keys are the indices "0" and "1" is written as a list.
  EXPECT_EQ(SuperJson::ToJson(SuperJson::Value{{"n", 1}, {"list", {{"0", "x"}, {"1", 2}}}}),
            R"({"n":"1","list":["x","2"]})");
  EXPECT_EQ(SuperJson::GetListFromJson<int>(SuperJson::ToJson(std::vector{3, 4})), (std::vector{3, 4}));
}

TEST_F(AuxiliaryTest, IniLinesAreKeptUntrimmed) {
  platform::Paths paths = device.paths;
  // With both folders the same, the file written below is found by a parser that reads from the
  // assets.
  paths.assets = paths.data;
  platform::WriteFile(paths.data / "in.ini", "k=old\n=skipped\nno equals\nk=v //c\n");
  const iniParser ini(paths, "in");
  // The later k replaces the earlier one, and lines without a key or an equals sign are dropped.
  // The space before the comment belongs to the value, and save adds one of its own, which makes
  // two.
  EXPECT_THAT(ini.GetLine("k"), testing::ElementsAre("k", "v ", "c"));
  ini.save("out");
  EXPECT_EQ(platform::ReadFile(paths.data / "out.ini"), "k=v  //c\n");
}

TEST_F(AuxiliaryTest, StoredValuesComeBackAndEncodingsMatchTheirStandards) {
  const auto file = device.paths.data / "score";
  EXPECT_EQ(SerializationManager::ReadFileInt(file, 7), 7);
  SerializationManager::SaveFile(file, 300);
  // 300 does not fit in one byte, so a truncated number would show.
  EXPECT_EQ(SerializationManager::ReadFileInt(file, 7), 300);
  EXPECT_ANY_THROW(SerializationManager::ReadFileString(file, ""));

  // One, two and six bytes cover the three paddings: two signs, one and none.
  for (const auto& [bytes, text] : {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_TRUE(EasyMD5::Verify("abc", "900150983CD24FB0D6963F7D28E17F72"));
}

TEST_F(AuxiliaryTest, SpareHelpers) {
  using namespace TolvaneUtils;
  // 1470 minutes are 24 hours and 30 minutes, and the half hour is dropped.
  const std::pair<TimeSpan, const char*> spans[] = {{59s, "59s"}, {61min, "1h 1m"}, {1470min, "24h"}, {26h, "1d 2h"}};
  for (const auto& [span, text] : spans) EXPECT_EQ(FormatTime(span), text);
  EXPECT_EQ(RemoveAllSpecialCharacters("Zoë <3, a+b!"), "Zoë3a+b");

  const Vec3 velocity = CalculateVelocityToPosition({}, {3, 1, 0}, 1);
  // Horizontal speed is constant, so 3 / velocity.x is the moment of arrival, when the height must
  // be 1.
  EXPECT_NEAR(CalculatePositionAtTime(velocity, 3 / velocity.x).y, 1, 1e-4);
}

TEST_F(AuxiliaryTest, OnlyTheFirstOfARunSurvives) {
  const Ref<ItCanOnlyBeOne> first = Place<ItCanOnlyBeOne>();
  EXPECT_TRUE(first->node().IsInside(engine().scenes().Persistent()));
  first->node().Destroy();
  // The first is already destroyed, yet a newcomer is still refused until the next run.
  EXPECT_FALSE(Place<ItCanOnlyBeOne>().IsAlive());
  Restart();
  EXPECT_TRUE(Place<ItCanOnlyBeOne>().IsAlive());
}

}  // namespace
}  // namespace bawl
