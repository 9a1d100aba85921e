/*
 * Checks the component that lets an object in a scene open another scene by name. SceneLink is
 * loaded with the component on its Canvas, Load is called, and one frame is run before the set of
 * open scenes is examined.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness.LoadScene("SceneLink")); }
  // Looked up on each call because the component belongs to the very scene that a successful load
  // replaces.
  SceneLoader& loader() { return *harness.world().Find("Canvas")->GetComponent<SceneLoader>(); }
  bool Loaded(const char* name) { return harness.scenes().GetSceneByName(name) != nullptr; }

  testing::World harness{TestFolders()};
};

TEST_F(SceneLoaderTest, OpensTheNamedSceneInPlaceOfTheOpenOnes) {
  loader().Load("Empty");
  harness.RunFrames(1);
  EXPECT_TRUE(Loaded("Empty"));
  EXPECT_FALSE(Loaded("SceneLink"));
  EXPECT_EQ(&harness.scenes().GetActiveScene(), harness.scenes().GetSceneByName("Empty"));
}

TEST_F(SceneLoaderTest, AMissingSceneIsLoggedAndTheOpenOneStays) {
  loader().Load("NoSuchScene");
  harness.RunFrames(1);
  EXPECT_TRUE(Loaded("SceneLink"));
  EXPECT_EQ(harness.log().Count("NoSuchScene"), 1);
}

}  // namespace
}  // namespace engine::test
