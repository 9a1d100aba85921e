/*
 * Plays the path-drawing game through real pointer input: the child draws a line from the boy, he
 * walks it, collects letters, meets cars and reaches the door. The driver turns floor positions
 * into strokes and waits for the walk, while the tests read the manager, the boy and the hearts. A
 * stroke counts only while drawing is open, so each path is preceded by a wait for that, directly
 * or inside a helper. The boy component's enabled flag tells whether he is walking, and a line
 * with no points means that the last path is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawPathDriver.h"
#include "MainScene.h"
#include "MiniGameSceneTest.h"
#include "engine/core/Object.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/CameraShake.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/minigames/drawpath/BoyWalkCollectable.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::DrawPathDriver;

class DrawPathGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  DrawPathGameTest() : MiniGameSceneTest("minigame_drawpath", "DrawPath") {}

  // For tests that choose their own word. It returns with drawing open, so the first stroke can
  // follow at once.
  void Play(const std::string& word) {
    UseWord(word);
    Load();
    ASSERT_TRUE(manager().isPlaying) << "play started";
    ASSERT_TRUE(path.WaitForDrawing());
  }

  static DrawPathDriver::Manager& manager() { return DrawPathDriver::manager(); }
  static DrawPathDriver::Walker& boy() { return DrawPathDriver::boy(); }
  static engine::Vec3 BoyAt() { return boy().transform().position(); }
  // The letter is the first child of its point. It can still be reached after it has been
  // collected, when it is merely inactive.
  static engine::Object& Letter(size_t point) {
    return manager().points.at(point)->GetChild(0)->object();
  }
  // The car just ahead of the boy's start, with no letter between.
  engine::Object& Car() { return *harness.world().Find("Coral Car"); }
  static Progress_HealthHolder& health() {
    return *WordProgressManager::instance->progress_HealthHolder;
  }
  // Waits first, because after a crash the boy is still on his way back and a stroke would be
  // lost. That makes it fit to be called several times in a row.
  void CrashIntoCar() {
    ASSERT_TRUE(path.WaitForDrawing());
    path.DrawPath({Car().transform().position()});
  }

  DrawPathDriver path{harness};
};

// --- A whole word -------------------------------------------------------------------------------

struct WordCase {
  // The level to play and the number of letters expected on the floor, which is also the number of
  // slots that must light up.
  const char* name;
  int level;
  size_t placed;  // letters placed on the floor
};

class DrawPathWordTest : public DrawPathGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(DrawPathWordTest, APathThroughEveryPlacedLetterCollectsThemAndTheGameQuits) {
  UseLevel(GetParam().level);
  Load();
  ASSERT_EQ(manager().targetCount, static_cast<int>(GetParam().placed));
  for (size_t i = 0; i < GetParam().placed; ++i) {
    const engine::Object& letter = Letter(i);
    EXPECT_EQ(letter.name(), manager().keys[i]) << "in word order";
    EXPECT_EQ(letter.GetComponent<engine::MeshFilter>()->mesh.name, letter.name());
  }
  ASSERT_TRUE(path.PlayWord());
  std::vector<int> lit = Collected();
  // Sorted, because the path may reach the letters in another order than the word's. What counts
  // is that the slots 1 to placed are each lit once: for two letters, {1, 2}.
  std::sort(lit.begin(), lit.end());
  std::vector<int> expected(GetParam().placed);
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i) + 1;
  EXPECT_EQ(lit, expected) << "every placed letter, each in its own slot";
  EXPECT_EQ(health().currentHealth, 3);
  // 2.4 s is still too early and 2.6 s is enough, which pins the delay between the win and the
  // completed stage to about 2.5 s.
  harness.RunFor(2.4);
  EXPECT_FALSE(Completed());
  harness.RunFor(0.2);
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Stars(), 3);
  harness.RunFrames(2);
  EXPECT_TRUE(Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// Level 3's seven letters (two of them the same) fill every point; level 8 has two.
INSTANTIATE_TEST_SUITE_P(Levels, DrawPathWordTest,
                         ::testing::Values(WordCase{"LevelThree", 3, 7},
                                           WordCase{"LevelEight", 8, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawPathGameTest, ACollectedLetterShrinksFromItsOwnSizeAndThePathEndsWhereTheBoyStops) {
  Play("ⲁⲃⲅ");
  const engine::Vec3 first = manager().points[0]->position();
  // The letter's own scale, taken before the boy gets there, is the measure for the shrink below.
  const float size = Letter(0).transform().localScale().x;
  path.DrawPath({first, first + engine::Vec3{0.4f, 0, 0.6f}});
  ASSERT_TRUE(harness.RunUntil([] { return manager().currentCars == 1; }, 10));
  // Three frames into the shrink the letter must be smaller than before but still above nine
  // tenths of its size. A tween starting from a fixed scale instead of the letter's own would fall
  // outside that range.
  harness.RunFrames(3);
  const float shrinking = Letter(0).transform().localScale().x;
  EXPECT_LT(shrinking, size);
  EXPECT_GT(shrinking, 0.9f * size) << "no jump to another size";
  ASSERT_TRUE(path.Walk());
  EXPECT_TRUE(manager().isPlaying);
  EXPECT_TRUE(manager().lineDrawer->draw) << "drawing again from where he stands";
  EXPECT_EQ(manager().lineDrawer->lineRenderer->positionCount(), 0);
  // The path runs about 0.72 beyond the letter, so the boy must walk on to its end and not stop
  // where he collected something.
  EXPECT_LT((BoyAt() - DrawPathDriver::Floor(first + engine::Vec3{0.4f, 0, 0.6f})).Magnitude(),
            0.01f);
  harness.RunFor(1);
  EXPECT_FALSE(Letter(0).activeSelf());
  EXPECT_EQ(Collected(), std::vector<int>{1});
}

// --- Drawing ------------------------------------------------------------------------------------

TEST_F(DrawPathGameTest, ATouchThatBeginsOffTheBoyDrawsNothing) {
  Play("ⲁⲃ");
  // The stroke starts at the second letter and passes to the first. Had it been taken as a path,
  // the boy would be enabled and the line would have points.
  path.Stroke(DrawPathDriver::ScreenPoint(manager().points[1]->position()),
              {manager().points[0]->position()});
  harness.RunFor(1);
  EXPECT_FALSE(boy().enabled());
  EXPECT_EQ(manager().lineDrawer->lineRenderer->positionCount(), 0);
  EXPECT_EQ(manager().currentCars, 0);
}

TEST_F(DrawPathGameTest, ATapOnTheBoyLeavesNoPathAndDrawingStaysOpen) {
  Play("ⲁⲃ");
  const engine::Vec3 start = BoyAt();
  harness.Tap(DrawPathDriver::OnBoy());
  harness.RunFor(0.5);
  EXPECT_FALSE(boy().enabled()) << "one point is no walk";
  EXPECT_TRUE(manager().lineDrawer->draw);
  EXPECT_EQ(manager().lineDrawer->lineRenderer->positionCount(), 0);
  EXPECT_EQ(BoyAt(), start);
  // Playing the whole word proves that the tap left nothing behind that blocks the next path.
  ASSERT_TRUE(path.PlayWord()) << "the next path is walked";
}

// A finger lifted over the hint button still ends its path: the boy walks it, and the next
// touch, begun off the boy, adds nothing to it.
TEST_F(DrawPathGameTest, ALiftOverTheUiEndsThePathAndTheBoyWalksIt) {
  Play("ⲁⲃ");
  const engine::Vec3 first = manager().points[0]->position();
  harness.PointerDown(DrawPathDriver::OnBoy());
  harness.RunFrames(1);
  // Taken on the floor, so that the finger moves in a flat line from the boy to the letter.
  const engine::Vec3 from = DrawPathDriver::Floor(BoyAt());
  // Eight moves with a frame after each, so that the line gets points along the way: 1/8 of the
  // distance, 2/8 and so on up to the letter itself.
  for (int i = 1; i <= 8; ++i) {
    harness.PointerMove(DrawPathDriver::ScreenPoint(engine::Vec3::Lerp(from, first, i / 8.0f)));
    harness.RunFrames(1);
  }
  const engine::Vec2 button =
      quillora::test::ScreenCentre(*harness.world().Find("Draw Path Canvas/Hint/Hint Button"));
  // The finger is already over the button for a frame before it lifts, so both the last move and
  // the lift happen on the UI.
  harness.PointerMove(button);
  harness.RunFrames(1);
  harness.PointerUp(button);
  harness.RunFrames(1);
  EXPECT_TRUE(boy().enabled()) << "he walks";
  EXPECT_FALSE(manager().lineDrawer->touchBegan);
  ASSERT_TRUE(harness.RunUntil([] { return manager().currentCars == 1; }, 10));
}

// --- Cars ---------------------------------------------------------------------------------------

TEST_F(DrawPathGameTest, ACarStopsTheBoyCostsOneHeartAndSendsHimBackToWhereTheWalkBegan) {
  Play("ⲁⲃ");
  // A second collider on the same car: two contacts in one step are still one crash.
  engine::Object& bumper = harness.world().CreateObject("Bumper", &Car().transform());
  // The same tag as a car makes a touch of the bumper count as a crash in its own right.
  bumper.SetTag("bad");
  bumper.AddComponent<engine::BoxCollider>().SetSize({1.5f, 0.9f, 0.95f});
  bumper.transform().SetLocalPosition({0, 0.45f, 0});
  const engine::Vec3 start = BoyAt();
  CrashIntoCar();
  ASSERT_TRUE(harness.RunUntil([] { return boy().returning; }, 10));
  EXPECT_EQ(health().currentHealth, 2);
  EXPECT_TRUE(CameraShake::instance->shaking());
  EXPECT_FALSE(boy().move);
  // Long enough for the boy to be back at his start; a second contact from the same crash would
  // have cost another heart by now.
  harness.RunFor(1.1);
  EXPECT_EQ(health().currentHealth, 2) << "one crash, one heart";
  EXPECT_LT((BoyAt() - start).Magnitude(), 1e-4f);
  EXPECT_FALSE(boy().enabled());
  EXPECT_TRUE(manager().lineDrawer->draw);
  EXPECT_EQ(manager().lineDrawer->lineRenderer->positionCount(), 0) << "the old path is gone";
  const std::vector<int64_t> felt = Vibrations();
  // The buzz and the sound are counted, not just found, so a crash handled twice would show here
  // too.
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 300), 1);
  EXPECT_EQ(Plays("sounds/wrong.ogg"), 1);
}

TEST_F(DrawPathGameTest, ThreeCrashesShowTheEndPanelAndFreezeTheGame) {
  Play("ⲁⲃ");
  for (int crash = 0; crash < 3; ++crash) {
    CrashIntoCar();
    // The hearts left are 2, 1 and 0 for crash 0, 1 and 2. The loop goes on as soon as the heart
    // is lost, and CrashIntoCar waits for the way back.
    ASSERT_TRUE(harness.RunUntil([&] { return health().currentHealth == 2 - crash; }, 10))
        << "crash " << crash;
  }
  EXPECT_EQ(health().healthText->text, "x0");
  EXPECT_TRUE(health().endPanel->activeSelf());
  EXPECT_TRUE(manager().paused);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FALSE(manager().won());
  // An ordinary way back is over within 1.1 s, so a boy still returning after 3 s shows that the
  // time scale of 0 holds him.
  harness.RunFor(3);
  EXPECT_TRUE(boy().returning) << "frozen before the way back";
  EXPECT_FALSE(Completed());
}

// --- Pause and the end line ---------------------------------------------------------------------

TEST_F(DrawPathGameTest, PauseFreezesTheWalkAndTheLettersAndTakesNoDrawing) {
  Play("ⲁⲃ");
  // The scene's letters face the child; a turning one must stop with the rest.
  Letter(1).GetComponent<BoyWalkCollectable>()->rotationSpeed = {0, 1, 0};
  path.DrawPath({manager().points[0]->position()});
  harness.RunFor(0.4);
  // He must really be on his way; otherwise standing still during the pause would prove nothing.
  ASSERT_TRUE(boy().move);
  Pause(true);
  EXPECT_EQ(TimeScale(), 0);
  const engine::Vec3 walking = BoyAt();
  const engine::Quat turned = Letter(1).transform().rotation();
  harness.RunFor(2);
  // Compared exactly, without a tolerance: while frozen, not even a small step is allowed.
  EXPECT_EQ(BoyAt(), walking);
  EXPECT_EQ(Letter(1).transform().rotation(), turned) << "the letters stop turning";
  Pause(false);
  ASSERT_TRUE(harness.RunUntil([] { return manager().currentCars == 1; }, 10));
  ASSERT_TRUE(path.Walk());

  // The second pause comes while the boy stands and drawing is open, so it is the pause alone that
  // refuses the stroke.
  Pause(true);
  path.DrawPath({manager().points[1]->position()});
  EXPECT_FALSE(boy().enabled()) << "no path is drawn while paused";
  EXPECT_EQ(manager().lineDrawer->lineRenderer->positionCount(), 0);
  Pause(false);
  ASSERT_TRUE(path.PlayWord());
}

// With two arrivals needed, the first leaves drawing open instead of a boy stuck at the door.
TEST_F(DrawPathGameTest, AnArrivalThatDoesNotCompleteTheGameLetsTheChildDrawAgain) {
  Play("ⲁⲃ");
  manager().targetCars = 2;
  const engine::Vec3 door = harness.world().Find("Home/Doorstep")->transform().position();
  // A spot 0.9 in front of the door. The boy steps back to it after the first arrival, so that his
  // next path enters the door again.
  const engine::Vec3 ahead = door + engine::Vec3{0, 0, -0.9f};
  // Along the near edge and up the free lane on the right, past every letter and car.
  path.DrawPath({{-5.2f, 0, -3.3f}, {6.2f, 0, -3.3f}, {6.2f, 0, 1.4f}, ahead, door});
  // Reached without a letter, so the count of 1 comes from the arrival. With targetCars at 2 the
  // game has to go on.
  ASSERT_TRUE(harness.RunUntil([] { return manager().currentCars == 1; }, 20));
  ASSERT_TRUE(path.WaitForDrawing()) << "not stuck";
  EXPECT_TRUE(manager().isPlaying);
  path.DrawPath({ahead});
  ASSERT_TRUE(path.Walk());
  path.DrawPath({door});
  ASSERT_TRUE(harness.RunUntil([] { return !manager().isPlaying; }, 10));
  EXPECT_TRUE(manager().won());
  EXPECT_EQ(Collected(), std::vector<int>{}) << "the end line wins without letters";
}

TEST_F(DrawPathGameTest, WithoutAControllerThereIsNoWordAndNothingToDraw) {
  // Cleared before Load, so the scene already starts without a controller and no word is ever set.
  GameController::Instance = nullptr;
  Load();
  harness.RunFor(1);
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_FALSE(manager().lineDrawer->draw);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
