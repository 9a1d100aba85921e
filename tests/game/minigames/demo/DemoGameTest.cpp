#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "DemoDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/RegisterGameComponents.h"
#include "game/minigames/demo/DemoManager.h"

namespace com::Orblin::Verdanta::MiniGames::Demo {
namespace {

using quillora::test::ControllerStandIn;
using GameController = ControllerStandIn::GameController;

// Object names the two test letters are registered under. The manager's keys, the popped objects
// and their meshes are all compared with these.
constexpr const char* kAlfa = "letter_alfa_small";
constexpr const char* kVida = "letter_vida_small";
// A letter pops out every 2.5 s: 0.75 s to land, 1.75 s to wobble before the next.
constexpr double kPerLetter = 2.5;

// The destructor clears the static pause event in its body, which runs before the members are
// destroyed, so no handler from this world is left for the next test.
class DemoGameTest : public ::testing::Test {
 protected:
  DemoGameTest() { quillora::RegisterGameComponents(); }
  ~DemoGameTest() override { GameController::OnGamePause.Clear(); }

  // The demo scene next to a controller stand-in whose level's word is `word`.
  void Play(const std::string& word) {
    // The controller is filled completely before Load, because the manager takes its keys from the
    // current level's word while the scene starts. A test can compare them as soon as Play
    // returns.
    standIn = std::make_unique<ControllerStandIn>(harness.world());
    standIn->AddLetter(kAlfa, "ⲁ", "voices/cop/letter_alfa_small.ogg");
    standIn->AddLetter(kVida, "ⲃ", "voices/cop/letter_vida_small.ogg");
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    controller().copticDatabase.levels.Insert("level_test", std::move(level));
    controller().currentKeyCopticLevel = "level_test";
    controller().miniGames.Insert("minigame_demo", {"Demo"});
    controller().currentKeyMiniGame = "minigame_demo";
    Load();
  }
  // Also used without Play, in which case standIn stays null and controller() must not be called.
  void Load() {
    auto loading = harness.scenes().LoadSceneAsync("Demo", engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
    ASSERT_TRUE(manager());
  }

  GameController& controller() const { return standIn->controller(); }
  // Looked up afresh on each call; null once the scene is gone.
  DemoManager* manager() { return harness.world().FindObjectOfType<DemoManager>(); }
  // The letters that have popped out, in order (the letter models wait inactive beside them).
  std::vector<engine::Transform*> popped() {
    std::vector<engine::Transform*> letters;
    for (engine::Transform* child : manager()->transform().children())
      if (child->object().activeSelf()) letters.push_back(child);
    return letters;
  }
  std::vector<std::string> shown() {
    std::vector<std::string> names;
    for (engine::Transform* letter : popped()) names.push_back(letter->object().name());
    return names;
  }
  // Counts the active tweens of the whole world, not those of one letter.
  int tweens() { return harness.world().Service<engine::TweenSystem>().activeCount(); }

  engine::testing::World harness;
  // Built on harness.world(), so it is declared after harness and destroyed before it.
  std::unique_ptr<ControllerStandIn> standIn;
};

TEST_F(DemoGameTest, ThreePassesOverAWordWithARepeatedLetterPopOutNineLettersThenTheGameQuits) {
  Play("ⲁⲃⲁ");
  EXPECT_EQ(manager()->keys, (std::vector<std::string>{kAlfa, kVida, kAlfa}));
  // Nine turns of 2.5 s take 22.5 s, and this stops at 22.3 s: the ninth letter, due at about 20
  // s, is out, but its wobble is not over.
  harness.RunFor(3 * 3 * kPerLetter - 0.2);
  EXPECT_EQ(shown().size(), 9u);
  EXPECT_FALSE(controller().currentStageCompleted) << "not before the last wobble is over";
  const std::vector<std::string> pass{kAlfa, kVida, kAlfa};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(popped()[1]->object().GetComponent<engine::MeshFilter>()->mesh.name, kVida)
      << "each is its letter's mesh";

  // Each wait ends on the first frame after its time, so a frame or so a letter is added.
  EXPECT_TRUE(harness.RunUntil([&] { return controller().currentStageCompleted; }, 0.6));
  EXPECT_EQ(controller().currentMiniGameStars, 3);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(DemoGameTest, EachLetterJumpsToItsOwnSpotInTheSpreadAndKeepsWobbling) {
  Play("ⲁⲃ");
  // Stops at 5 s. The third letter is due just after that, since each wait ends a little late, so
  // exactly two are out.
  harness.RunFor(2 * kPerLetter);
  ASSERT_EQ(shown().size(), 2u);
  for (engine::Transform* child : popped()) {
    const engine::Vec3 spot = child->localPosition();
    EXPECT_LE(std::abs(spot.x), 2.5f);
    EXPECT_LE(std::abs(spot.y), 2.5f);
    EXPECT_EQ(spot.z, 0);
    EXPECT_TRUE(harness.world().Service<engine::TweenSystem>().IsTweening(*child)) << "wobbling";
  }
  EXPECT_NE(popped()[0]->localPosition(), popped()[1]->localPosition());
}

TEST_F(DemoGameTest, APauseFreezesTheLettersAndTheTurnsUntilTheResume) {
  Play("ⲁⲃ");
  // After 1 s the first letter has landed (0.75 s) and is wobbling, so a frozen scale can be told
  // from a moving one.
  harness.RunFor(1);
  controller().CallGamePauseState(true);
  harness.RunFrames(2);
  ASSERT_EQ(popped().size(), 1u);
  const engine::Vec3 scale = popped()[0]->localScale();
  // Twice a letter's turn: without the pause, the second letter would be out by now.
  harness.RunFor(5);
  EXPECT_EQ(shown().size(), 1u) << "no next letter while paused";
  EXPECT_EQ(popped()[0]->localScale(), scale) << "no wobble";
  controller().CallGamePauseState(false);
  // Play time is now about 1 + 2.5 = 3.5 s, past the second letter at 2.5 s and short of the third
  // at 5 s.
  harness.RunFor(kPerLetter);
  EXPECT_EQ(shown().size(), 2u);
}

TEST_F(DemoGameTest, TheEndlessWobblesDieWithTheirLettersWhenTheSceneGoes) {
  Play("ⲁⲃⲁ");
  harness.RunFor(3 * kPerLetter);
  // Makes sure there is something to clean up: three letters, each with a tween that does not end
  // by itself.
  ASSERT_GE(tweens(), 3);
  harness.scenes().UnloadSceneAsync("Demo");
  harness.RunFrames(3);
  EXPECT_EQ(tweens(), 0);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(DemoGameTest, OpenedAloneItPlaysTheFirstLevelsWordWithTheRealLettersAndEndsByItself) {
  Load();
  ASSERT_GT(manager()->keys.size(), 0u);
  EXPECT_EQ(manager()->letters.size(), 64u) << "the content's letters have their meshes";
  EXPECT_TRUE(quillora::test::DemoDriver(harness).WatchToEnd());
  EXPECT_TRUE(harness.log().ContainsInfo("the demo is over"));
  EXPECT_EQ(shown().size(), 3 * manager()->keys.size());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Demo
