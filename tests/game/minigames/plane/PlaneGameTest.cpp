/*
 * Flies the plane's scene round its path and checks letters, rings, pausing and the ending. The
 * path is a closed loop that a follower runs along at its speed, and steering shifts the plane
 * sideways from it to reach letters hung beside it. Words come from content levels or from the
 * test, and must be chosen as the scene is loaded, before the static manager is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "MiniGameSceneTest.h"
#include "PathGameDriver.h"
#include "engine/core/Object.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "game/kit/WordProgressManager.h"
#include "game/minigames/plane/Plane_Controller.h"
#include "game/minigames/plane/Plane_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

using quillora::test::PathGameDriver;

class PlaneGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  PlaneGameTest() : MiniGameSceneTest("minigame_plane", "Plane") {}

  // Dereferences the static instance, so it is valid only after a level, a word or the bare scene
  // has been loaded.
  static Plane_LevelManager& manager() { return *Plane_LevelManager::instance; }
  static engine::Path& flight() { return *manager().path; }
  // Returned by value, a new driver for each call; it takes hold of the current manager, so it too
  // needs a loaded scene.
  PathGameDriver driver() { return PathGameDriver(harness, manager()); }
  // The rings hung along the flight, in the order they were made.
  static std::vector<engine::Transform*> Rings() {
    // Picks by state and name among the manager's children, so switched-off ones and other objects
    // do not count as rings.
    std::vector<engine::Transform*> rings;
    for (engine::Transform* child : manager().transform().children())
      if (child->object().activeSelf() && child->object().name().starts_with("Ring"))
        rings.push_back(child);
    return rings;
  }
};

// --- The win, for real words of the content ---------------------------------------------------

struct LevelCase {
  const char* level;
  // Positions in the word, counted from 1, in the order they are expected to be collected; the
  // test compares without sorting.
  std::vector<int> lit;
};

class PlaneLevelTest : public PlaneGameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PlaneLevelTest, SteeringIntoEveryLetterCollectsTheWordAndEndsWithThreeStars) {
  PlayLevel(GetParam().level);
  ASSERT_TRUE(Plane_LevelManager::instance);
  ASSERT_TRUE(driver().SteerToWin());
  EXPECT_EQ(WordProgressManager::instance->removed, GetParam().lit);
  EXPECT_FALSE(Plane_LevelManager::isGameover) << "not until the confetti has flown";
  // The game is over only some time after the last letter: not at once, but by 1.6 s.
  harness.RunFor(1.6);
  EXPECT_TRUE(Plane_LevelManager::isGameover);
  ASSERT_TRUE(harness.RunUntil([&] { return Completed(); }, 2));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  const std::vector<int64_t> buzzes = Vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  harness.RunFrames(2);
  EXPECT_FALSE(!Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaneLevelTest,
                         ::testing::Values(LevelCase{"level_03", {1, 2, 3, 4, 5, 6, 7}},
                                           LevelCase{"level_06", {1}},
                                           LevelCase{"level_12", {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.level); });

// ringsCount rings at L/ringsCount ... L, the last at the path's end, facing along it.
TEST_F(PlaneGameTest, TheRingsHangEvenlyAlongTheFlightTheLastAtItsEnd) {
  PlayLevel("level_12");
  const std::vector<engine::Transform*> rings = Rings();
  ASSERT_EQ(rings.size(), static_cast<size_t>(manager().ringsCount));
  // With four rings on a path of length L the step is L/4, and the rings hang at L/4, L/2, 3L/4
  // and L. None is expected at the start.
  const float step = flight().length() / static_cast<float>(rings.size());
  for (size_t i = 0; i < rings.size(); ++i) {
    const float at = step * static_cast<float>(i + 1);
    EXPECT_LT((rings[i]->position() - flight().PointAt(at)).Magnitude(), 1e-3f) << i;
    // A dot product above 0.999 lets the ring's facing differ from the flight's direction by about
    // 2.5 degrees.
    EXPECT_GT(engine::Vec3::Dot(rings[i]->forward(), flight().DirectionAt(at)), 0.999f) << i;
  }
  // The last ring also sits at distance 0, which holds only because the path's end meets its
  // start.
  EXPECT_LT((rings.back()->position() - flight().PointAt(0)).Magnitude(), 1e-3f);
}

// A plane that flies straight misses the letters beside it; they come by again next lap.
TEST_F(PlaneGameTest, AMissedLetterComesByAgainNextLap) {
  PlayWord("ⲁⲃⲁ");
  // Length over speed is the time of one lap; the extra second makes sure the plane has passed
  // every letter once.
  const float lap = flight().length() / driver().follower().speed;
  harness.RunFor(lap + 1);
  // Nothing was steered, so all three letters are still wanted and have to come round again for
  // the win below.
  EXPECT_EQ(manager().keys.size(), 3u);
  ASSERT_TRUE(driver().SteerToWin());
  EXPECT_EQ(WordProgressManager::instance->removed, (std::vector<int>{1, 2, 3}));
}

TEST_F(PlaneGameTest, PauseHoldsThePlaneAndItsSteeringUntilResumed) {
  PlayWord("ⲁⲃ");
  harness.RunFor(1);
  const engine::Transform& plane = *manager().GetComponent<Plane_Controller>()->targetomove;
  standIn.controller().CallGamePauseState(true);
  const engine::Vec3 at = plane.position();
  // The finger goes down during the pause and stays down, so the same press must do nothing now
  // and steer after the resume.
  harness.PointerDown(PathGameDriver::kLeft);
  harness.RunFrames(60);
  EXPECT_EQ(plane.position(), at);
  standIn.controller().CallGamePauseState(false);
  harness.RunFrames(10);
  // Flight and steering are checked apart: the plane has moved on, and its local y, negative to
  // the left, shows the held finger took effect.
  EXPECT_GT((plane.position() - at).Magnitude(), 1);
  EXPECT_LT(plane.localPosition().y, -0.5f) << "steered to the left";
}

// Alone the scene has no word: it says so, and flies on with nothing to collect.
TEST_F(PlaneGameTest, WithoutAControllerThePlaneFliesWithoutAWord) {
  // Cleared before the load, so the manager finds no controller when it starts.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(2);
  EXPECT_TRUE(harness.log().ContainsInfo("please start the game from main scene"));
  EXPECT_TRUE(manager().word.empty());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  EXPECT_GT(driver().follower().distance, 10);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
