#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshInstall.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"

namespace quillora::test {
namespace {

// Every level of the content, in map order from a fresh install, each through the mini-game the
// rotation gives it and its three other stages, by input only.
class AllLevelsTest : public FreshInstall {};

TEST_F(AllLevelsTest, EveryLevelIsPlayedInOrderToThreeStarsWithoutAnError) {
  LoadStart();
  ASSERT_TRUE(level.OpenMapInEnglish());
  GameController& controller = *GameController::Instance;
  const size_t levels = controller.copticDatabase.levels.size();
  ASSERT_EQ(levels, 32u);
  std::vector<std::string> played;
  for (size_t index = 0; index < levels; ++index) {
    ASSERT_TRUE(level.PlayLevel(index));
    played.push_back(*controller.currentKeyMiniGame);
    ASSERT_TRUE(
        controller.copticDatabase.IsLevelCopmlete(controller.copticDatabase.levels.at(index).key))
        << "level " << index + 1;
  }
  harness.RunFor(2.0);

  EXPECT_EQ(controller.copticDatabase.CountStars(), 96);
  EXPECT_EQ(controller.textStars->text, "96");
  EXPECT_EQ(controller.textLevels->text, "32/32");
  for (size_t index = 0; index < levels; ++index) {
    EXPECT_EQ(controller.copticDatabase.GetStars(controller.copticDatabase.levels.at(index).key), 3)
        << "level " << index + 1;
    EXPECT_EQ(FullStars(*controller.levelButtonControllers.at(index)), 3) << "level " << index + 1;
  }
  // Level i plays game i of the rotation, round and round; the demo never.
  std::vector<std::string> rotation;
  for (const auto& game : controller.miniGames)
    if (game.key != "minigame_demo") rotation.push_back(game.key);
  for (size_t index = 0; index < levels; ++index)
    EXPECT_EQ(played[index], rotation.at(index % rotation.size())) << "level " << index + 1;
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillora::test
