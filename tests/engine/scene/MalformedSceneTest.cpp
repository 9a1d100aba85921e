/*
 * Checks what the loader does with scene and prefab files that are malformed, out of range or
 * nested without end. The fixture writes JSON into a temporary folder that is also an asset root
 * of the test world, so the files load by name like shipped ones. Three outcomes are told apart: a
 * malformed scene is refused whole, a bad value costs only its field, and a prefab nested in
 * itself or too deep is left out while the objects around it stay. In each case the log must name
 * the file at fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

// Scenes and prefabs written by the test into a folder of their own.
class WrittenFilesTest : public ::testing::Test {
 protected:
  WrittenFilesTest() { Recorder::Register(); }

  // Static because it runs while the members are still being initialised. The written folder goes
  // in front of the usual test folders, so that it comes first in the search, and those stay
  // available for scenes such as Second.
  static testing::World::Options Folders(const TempFolder& folder) {
    testing::World::Options options = TestFolders();
    options.assetRoots.insert(options.assetRoots.begin(), folder.path());
    return options;
  }
  // The kind is the subfolder, scenes or prefabs, and the name goes without its extension, just as
  // the loader is asked for it.
  void Write(const std::string& kind, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder.path() / kind);
    std::ofstream(folder.path() / kind / (name + ".json")) << text;
  }
  // Builds the start of an error message: the full path of the written file, a colon and a space.
  std::string Place(const std::string& kind, const std::string& name) const {
    return (folder.path() / kind / (name + ".json")).string() + ": ";
  }

  // The order of these members matters. The harness reads the path of the folder while it is
  // built, and the world reference needs the harness. In reverse, the world is gone before its
  // files are removed.
  TempFolder folder;
  testing::World harness{Folders(folder)};
  World& world = harness.world();
};

// One bad file: a name for the test instance, the JSON text, and the error expected after the path
// of the file. The texts are strings and not literals because one of them is generated.
struct Malformed {
  const char* what;
  std::string text;
  std::string error;
  friend void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.what; }
};

// Wraps the given number of empty lists inside each other as the fields value. The 40 characters
// in front of them already open three levels, so the 98th bracket opens level 101, at column 40 +
// 98 = 138. That is the column the NestedTooDeep case expects, and a change to this prefix moves
// it.
std::string Nested(int depth) {
  return R"({"objects": [{"name": "Half", "fields": )" + std::string(depth, '[') +
         std::string(depth, ']') + "}]}";
}

class MalformedSceneTest : public WrittenFilesTest,
                           public ::testing::WithParamInterface<Malformed> {};

// Each of these once escaped the loader as an exception, or ran it out of stack.
TEST_P(MalformedSceneTest, IsRefusedWholeNamingTheFileAndThePlaceAndTheGameRunsOn) {
  // A good scene is opened first, so that the end of the test can show it survived the refused
  // load.
  ASSERT_TRUE(harness.LoadScene("Second"));
  Write("scenes", "Bad", GetParam().text);
  AsyncOperation operation = harness.scenes().LoadSceneAsync("Bad");
  harness.RunFrames(2);
  EXPECT_TRUE(operation.isDone());
  EXPECT_FALSE(operation.succeeded());
  EXPECT_TRUE(harness.log().ContainsError(Place("scenes", "Bad") + GetParam().error))
      << ::testing::PrintToString(harness.log().Errors());
  EXPECT_EQ(world.Find("Half"), nullptr) << "nothing of a refused file is built";
  EXPECT_NE(world.Find("Second"), nullptr) << "a refused file replaces nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSceneTest,
    ::testing::Values(
        Malformed{"EntryNotAnObject", R"({"objects": [{"name": "Half"}, 3]})",
                  "objects[1]: an object entry must be a JSON object"},
        Malformed{"NameNotAString", R"({"objects": [{"name": "Half", "children": [{"name": 7}]}]})",
                  "Half/children[0]: \"name\" must be a string"},
        Malformed{"TypeNotAString",
                  R"({"objects": [{"name": "Half", "components": [{"type": 5}]}]})",
                  "Half: components[0]: expected an object with a string \"type\""},
        Malformed{
            "OverrideTypeNotAString",
            R"({"objects": [{"name": "Half", "prefab": "TestHat", "overrides": [{"type": []}]}]})",
            "Half: overrides[0]: expected an object with a string \"type\""},
        Malformed{"ChildrenNotAList", R"({"objects": [{"name": "Half", "children": {}}]})",
                  "Half: \"children\" must be a list"},
        Malformed{"NumberTooLargeForADouble", R"({"objects": [{"name": "Half", "layer": 1e400}]})",
                  "not valid JSON: [json.exception.out_of_range.406] number overflow"},
        Malformed{"NestedTooDeep", Nested(200), "line 1, column 138: nested more than 100 levels"}),
    [](const auto& info) { return std::string(info.param.what); });

// Numbers the engine cannot hold are wrong values of their field, like any other.
TEST_F(WrittenFilesTest, NumbersOutOfRangeAreFieldErrorsAndTheRestIsBuilt) {
  // The values are valid JSON but miss their type, mostly by one: 18446744073709551615 is the
  // largest unsigned 64-bit number, 4294967296 is 2 to the 32nd, -2147483649 is one below the
  // smallest 32-bit int and 9223372036854775808 one above the largest signed 64-bit number. 1e39
  // exceeds a float, whose limit is about 3.4e38. Near holds 2147483647, the largest int, which
  // must still be accepted.
  Write("scenes", "Ranges", R"({"objects": [
    {"id": 18446744073709551615, "name": "Far", "layer": 4294967296,
     "components": [{"type": "Recorder", "fields": {"number": -2147483649, "speed": 1e39,
                                                    "target": {"ref": 9223372036854775808}}}]},
    {"name": "Near", "components": [{"type": "Recorder", "fields": {"number": 2147483647}}]}]})");
  ASSERT_TRUE(harness.LoadScene("Ranges"));
  const std::string file = Place("scenes", "Ranges");
  for (const std::string error : {"Far: \"id\" must be a whole number",
                                  "Far: layer: expected a whole number, found 4294967296",
                                  "Far: Recorder.number: expected a whole number",
                                  "Far: Recorder.speed: expected a number, found 1e+39",
                                  "Far: Recorder.target: expected {\"ref\": id}"}) {
    EXPECT_TRUE(harness.log().ContainsError(file + error)) << error;
  }
  const Recorder& far = *world.Find("Far")->GetComponent<Recorder>();
  // The refused number is neither clamped to -2147483648 nor wrapped round to 2147483647.
  EXPECT_EQ(far.number, 0);
  EXPECT_EQ(far.speed, 1);
  EXPECT_EQ(world.Find("Far")->layer(), 0);
  EXPECT_EQ(world.Find("Near")->GetComponent<Recorder>()->number, 2147483647);
}

// A prefab that instances itself, directly or through others, recursed until the stack ran out.
TEST_F(WrittenFilesTest, APrefabThatContainsItselfIsRefusedByName) {
  // Egg holds Hen and Hen holds Egg, so the circle closes at the second Egg. The message therefore
  // names the Hen file as the asker, and Hen itself is still built.
  Write("prefabs", "Egg", R"({"objects": [{"name": "Egg", "children": [{"prefab": "Hen"}]}]})");
  Write("prefabs", "Hen", R"({"objects": [{"name": "Hen", "children": [{"prefab": "Egg"}]}]})");
  Write("scenes", "Farm", R"({"objects": [{"name": "Yard", "children": [{"prefab": "Egg"}]}]})");
  ASSERT_TRUE(harness.LoadScene("Farm"));
  EXPECT_TRUE(
      harness.log().ContainsError("Prefab \"Egg\" asked for by " + Place("prefabs", "Hen")));
  EXPECT_TRUE(harness.log().ContainsError("is not loaded: it contains itself (Egg > Hen > Egg)"));
  EXPECT_NE(world.Find("Yard/Egg/Hen"), nullptr) << "the rest of the chain is built";
  harness.RunFrames(2);
}

TEST_F(WrittenFilesTest, PrefabsNestedTooDeepAreRefusedByName) {
  // One file more than the limit. With a limit of 16, Doll0 to Doll15 fill the allowed depth and
  // Doll16 is the first refused. Its file is written too, so the refusal cannot come from a
  // missing prefab. Doll16 names a Doll17 that does not exist, which is never reached.
  const int depth = static_cast<int>(SceneManager::kMaxPrefabNesting) + 1;
  for (int i = 0; i < depth; ++i) {
    const std::string inner =
        R"(, "children": [{"prefab": "Doll)" + std::to_string(i + 1) + R"("}])";
    Write("prefabs", "Doll" + std::to_string(i),
          R"({"objects": [{"name": "Doll)" + std::to_string(i) + "\"" + inner + "}]}");
  }
  Write("scenes", "Shelf", R"({"objects": [{"prefab": "Doll0"}]})");
  ASSERT_TRUE(harness.LoadScene("Shelf"));
  // The names and the 16 in these messages are written out, so they have to change together with
  // kMaxPrefabNesting.
  EXPECT_TRUE(
      harness.log().ContainsError("Prefab \"Doll16\" asked for by " + Place("prefabs", "Doll15")));
  EXPECT_TRUE(harness.log().ContainsError(
      "is not loaded: prefabs nest more than 16 deep (Doll0 > Doll1 > Doll2"));
  EXPECT_NE(world.Find("Doll0"), nullptr);
}

}  // namespace
}  // namespace engine::test
