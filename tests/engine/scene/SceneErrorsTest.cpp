/*
 * Checks how the scene manager reports faulty scenes and requests it cannot serve. Mistakes inside
 * a readable scene are logged one by one and the load still succeeds, whereas a scene that is
 * missing, unparsable or badly named fails its operation and leaves the open scene alone. The
 * tests load scenes from the shared test folders and match the log against the expected texts.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

class SceneErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::Register(); }
  testing::World harness{TestFolders()};
  World& world = harness.world();
};

TEST_F(SceneErrorsTest, AuthoringErrorsNameFileObjectAndFieldAndTheRestStillLoads) {
  EXPECT_TRUE(harness.LoadScene("Broken"));
  const std::string file = "tests/engine/scenes/Broken.json: ";
  const LogCapture& log = harness.log();
  EXPECT_TRUE(log.ContainsError(file + "Root: unknown component type \"NoSuchComponent\""));
  EXPECT_TRUE(log.ContainsError(file + "Root: Recorder.colour: unknown field of Recorder"));
  EXPECT_TRUE(log.ContainsError(file + "Root: Recorder.number: expected a whole number"));
  EXPECT_TRUE(log.ContainsError(file + "Root: Recorder.target: no object with id 99"));
  EXPECT_TRUE(log.ContainsError(file + "Root: Recorder.peer: 'Root/Plain' does not fit"));
  // Counted rather than merely found, so a missing prefab must be reported exactly once. This text
  // has the full path of the scene file, where the checks above match only its end.
  EXPECT_EQ(log.Count("Prefab \"NoSuchPrefab\" asked for by " QUILLORA_SOURCE_DIR "/" + file +
                      "Ghost: no prefabs/NoSuchPrefab.json in "),
            1);
  Object* built = world.Find("StillBuilt");
  ASSERT_NE(built, nullptr);
  // The value 9 shows that an object's fields are still read in a scene with this many mistakes.
  EXPECT_EQ(built->GetComponent<Recorder>()->number, 9);
}

TEST_F(SceneErrorsTest, MissingMalformedAndUnsafeNamesFailWithoutStoppingTheGame) {
  ASSERT_TRUE(harness.LoadScene("Second"));
  // The first expected text stops right after the file name and colon, so it holds wherever in
  // this file the call stands.
  struct Case {
    const char* name;
    const char* error;
  };
  // The message names the code that asked for the scene.
  for (const Case& c :
       {Case{"Nowhere", "Scene \"Nowhere\" asked for by SceneErrorsTest.cpp:"},
        Case{"Malformed", "Malformed.json: not valid JSON"},
        Case{"../scenes/Second", "\"scenes/../scenes/Second.json\" is not an asset name"}}) {
    SCOPED_TRACE(c.name);
    AsyncOperation operation = harness.scenes().LoadSceneAsync(c.name);
    harness.RunFrames(1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_FALSE(operation.succeeded());
    EXPECT_TRUE(harness.log().ContainsError(c.error));
  }
  EXPECT_NE(world.Find("Second"), nullptr) << "a failed load replaces nothing";
  EXPECT_EQ(world.Find("Half"), nullptr);
  harness.RunFrames(2);
}

TEST_F(SceneErrorsTest, UnloadingASceneThatIsNotLoadedIsReportedAndHarmless) {
  AsyncOperation operation = harness.scenes().UnloadSceneAsync("Basic");
  // No frame is run first: a refused unload is complete as soon as the call returns.
  EXPECT_TRUE(operation.isDone());
  EXPECT_FALSE(operation.succeeded());
  EXPECT_TRUE(harness.log().ContainsError("Cannot unload scene \"Basic\""));
}

}  // namespace
}  // namespace engine::test
