#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/LevelButtonController.h"
#include "game/core/LevelCelebration.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The first level played from a fresh install on the real scenes, every stage by input at
// screen points, started the way the program starts. With QUILLORA_RECORD_LEVEL_ONE=FILE the
// input is recorded to FILE (see docs/game/testing.md).
class LevelOneTest : public quillora::test::FreshInstall {
 protected:
  // Recording (if asked) starts before the first scene loads, as in the program.
  void StartTheProgram() {
    if (const char* file = std::getenv("QUILLORA_RECORD_LEVEL_ONE"); file && *file) {
      ASSERT_NE(engine::InputRecorder::Install(harness.world(), file), nullptr) << file;
    }
    LoadStart();
  }
};

TEST_F(LevelOneTest, AFreshInstallPlaysLevelOneThroughItsFourStagesAndOpensLevelTwo) {
  StartTheProgram();
  ASSERT_TRUE(level.OpenMapInEnglish());
  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->currentKeyMiniGame, std::nullopt);
  ASSERT_TRUE(level.PlayLevel(0));
  EXPECT_EQ(controller->currentKeyMiniGame, "minigame_hatmemory") << "level 1 plays hat memory";
  // The map returns, the level already saved, and its stars are counted in one by one.
  ASSERT_TRUE(controller->levelCelebration);
  ASSERT_TRUE(harness.RunUntil([&] { return controller->levelCelebration->playing(); }, 3));
  const std::string level = controller->copticDatabase.levels.at(0).key;
  const std::string saved = harness.store().GetString("COPTICDATABASE");
  EXPECT_NE(saved.find("\"" + level + "\":{\"collectedStars\":3,\"playCounter\":1}"),
            std::string::npos)
      << saved;
  EXPECT_EQ(controller->textStars->text, "0");
  ASSERT_TRUE(harness.RunUntil([&] { return controller->textStars->text == "1"; }, 3));
  ASSERT_TRUE(harness.RunUntil([&] { return !controller->levelCelebration->playing(); }, 6));
  EXPECT_EQ(controller->textStars->text, "3");
  const LevelButtonController& first = *controller->levelButtonControllers.at(0);
  const LevelButtonController& second = *controller->levelButtonControllers.at(1);
  EXPECT_EQ(FullStars(first), 3);
  EXPECT_EQ(FullStars(second), 0);
  EXPECT_TRUE(second.GetComponent<engine::Button>()->interactable) << "level 2 is open";
  EXPECT_FALSE(
      controller->levelButtonControllers.at(2)->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(controller->lastLockedIndex, 1);
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(), &second.transform())
      << "the avatar stands on level 2";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
