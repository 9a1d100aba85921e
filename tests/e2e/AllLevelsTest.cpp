#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshInstall.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"

namespace quillora::test {
namespace {

#ifdef QUILLORA_LEVELS_PLAYED
constexpr size_t kLevelsPlayed = QUILLORA_LEVELS_PLAYED;
#else
constexpr size_t kLevelsPlayed = 32;
#endif

// Every level of the content, in map order from a fresh install, each through the mini-game the
// rotation gives it and its three other stages, by input only.
// Nothing is drawn: the run only reads the game's state, and drawing is most of a frame's cost.
class AllLevelsTest : public FreshInstall {
 protected:
  AllLevelsTest() : FreshInstall(WithoutDrawing()) {}

  static engine::testing::World::Options WithoutDrawing() {
    engine::testing::World::Options options;
    options.draw = false;
    return options;
  }
};

TEST_F(AllLevelsTest, EveryLevelIsPlayedInOrderToThreeStarsWithoutAnError) {
  LoadStart();
  ASSERT_TRUE(level.OpenMapInEnglish());
  GameController& controller = *GameController::Instance;
  const auto& levels = controller.copticDatabase.levels;
  ASSERT_EQ(levels.size(), 32u);
  std::vector<std::string> played;
  for (size_t index = 0; index < kLevelsPlayed; ++index) {
    ASSERT_TRUE(level.PlayLevel(index));
    played.push_back(*controller.currentKeyMiniGame);
    ASSERT_TRUE(controller.copticDatabase.IsLevelCopmlete(levels.at(index).key))
        << "level " << index + 1;
  }
  harness.RunFor(2.0);

  const int stars = static_cast<int>(3 * kLevelsPlayed);
  EXPECT_EQ(controller.copticDatabase.CountStars(), stars);
  EXPECT_EQ(controller.textStars->text, std::to_string(stars));
  EXPECT_EQ(controller.textLevels->text, std::to_string(kLevelsPlayed) + "/32");
  for (size_t index = 0; index < kLevelsPlayed; ++index) {
    EXPECT_EQ(controller.copticDatabase.GetStars(levels.at(index).key), 3) << "level " << index + 1;
    EXPECT_EQ(FullStars(*controller.levelButtonControllers.at(index)), 3) << "level " << index + 1;
  }
  // Level i plays game i of the rotation, round and round; the demo never.
  std::vector<std::string> rotation;
  for (const auto& game : controller.miniGames)
    if (game.key != "minigame_demo") rotation.push_back(game.key);
  // All fifteen, in their order: levels 3, 4, 6 and 12 play the steering games, 18, 19, 21
  // and 27 again.
  EXPECT_EQ(rotation,
            (std::vector<std::string>{
                "minigame_hatmemory", "minigame_soccer", "minigame_drivecar", "minigame_flappybird",
                "minigame_drawpath", "minigame_ballonroad", "minigame_holeandcolour",
                "minigame_trunkclimber", "minigame_branches", "minigame_fishing", "minigame_miner",
                "minigame_plane", "minigame_platformer", "minigame_chicken", "minigame_rope"}));
  for (size_t index = 0; index < kLevelsPlayed; ++index)
    EXPECT_EQ(played[index], rotation.at(index % rotation.size())) << "level " << index + 1;
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillora::test
