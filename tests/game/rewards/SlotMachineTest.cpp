/*
 * Taps through the slot machine scene and checks a draw from start to end: engaging starts a
 * coroutine that makes the balls weightless, a prize then moves into the reward window, and
 * closing the window returns it to the machine and allows another draw. Further tests break that
 * path by hiding the window early, switching tabs mid-draw or occupying the window beforehand. The
 * last ones cover the sparkles demo and the way in from the showcase scene and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGameComponents.h"
#include "game/rewards/Flare.h"
#include "game/rewards/RewardWindow.h"
#include "game/rewards/SlotMachine.h"
#include "game/rewards/Smoke.h"
#include "game/rewards/Spawner.h"

namespace MinigamesDemo {
namespace {

using quillora::test::ScreenCentre;

// The slot machine's scene as it opens with --scene, played by taps.
class SlotMachineTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use machine and
  // window without null checks.
  void SetUp() override {
    quillora::RegisterGameComponents();
    ASSERT_TRUE(harness.LoadScene("SlotMachine"));
    harness.RunFrames(2);
    machine = harness.world().FindObjectOfType<SlotMachine>();
    ASSERT_NE(machine, nullptr);
    window = machine->rewardWindow.get();
    ASSERT_NE(window, nullptr);
  }

  // A missing target ends this helper but not the calling test, because a fatal assertion returns
  // only from the function it stands in. The two frames afterwards let the tap take effect before
  // the caller checks anything.
  void TapOn(const std::string& path) {
    engine::Object* target = harness.world().Find(path);
    ASSERT_NE(target, nullptr) << path;
    harness.Tap(ScreenCentre(*target));
    harness.RunFrames(2);
  }
  void Engage() { TapOn("Slot Machine/Machine Canvas/Engage Button"); }
  // The window counts as up once its alpha passes one half, so a fade-in may still be under way
  // when this turns true.
  bool WindowUp() const { return window->group->alpha > 0.5f; }
  // The machine's list also holds a static body, which is left out here; the remaining balls keep
  // their order in the list.
  std::vector<engine::Rigidbody2D*> MovingBalls() const {
    std::vector<engine::Rigidbody2D*> moving;
    for (const auto& ball : machine->balls)
      if (ball->bodyType() != engine::BodyType2D::Static) moving.push_back(ball.get());
    return moving;
  }
  // Returns the first option whose visuals are active; null means that no prize is on show.
  engine::Object* ShownPrize() const {
    for (const auto& option : machine->options)
      if (option.Visuals->object().activeSelf()) return &option.Visuals->object();
    return nullptr;
  }

  engine::testing::World harness;
  SlotMachine* machine = nullptr;
  RewardWindow* window = nullptr;
};

TEST_F(SlotMachineTest, ADrawShufflesTheBallsDropsAPrizeAndTheWindowShowsItTillClosed) {
  ASSERT_EQ(MovingBalls().size(), 14u);
  Engage();
  // The coroutine handle is true while a draw is running, and the tests read it as the lock on the
  // engage button.
  EXPECT_TRUE(machine->rewardCoroutine);
  for (engine::Rigidbody2D* ball : MovingBalls()) EXPECT_FLOAT_EQ(ball->gravityScale(), 0);
  const auto& glass = machine->balls;
  const auto wall = std::find_if(glass.begin(), glass.end(), [](const auto& ball) {
    return ball->bodyType() == engine::BodyType2D::Static;
  });
  ASSERT_NE(wall, glass.end()) << "the glass is a static body among the machine's";
  EXPECT_EQ((*wall)->velocity(), engine::Vec2::Zero()) << "never pushed";
  // Holding the locked state keeps it alive, so a coroutine started by the second press could not
  // reuse its address and pass the comparison below.
  const auto running = machine->rewardCoroutine.state().lock();
  Engage();  // during the draw: nothing more
  EXPECT_EQ(machine->rewardCoroutine.state().lock(), running);
  EXPECT_GT(harness.world().Service<engine::AudioSystem>().PlayCount("sounds/knock.ogg"), 0);

  ASSERT_TRUE(harness.RunUntil([&] { return WindowUp(); }, 4));
  // By the time the window is up, the draw must have ended the weightless phase and given the
  // balls their gravity of 1 again.
  for (engine::Rigidbody2D* ball : MovingBalls()) EXPECT_FLOAT_EQ(ball->gravityScale(), 1);
  engine::Object* prize = ShownPrize();
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->transform().parent(), &window->transform()) << "in the window";
  // The window was accepted at half alpha, so the shine gets another 1.5 seconds to reach full
  // strength.
  harness.RunFor(1.5);
  EXPECT_FLOAT_EQ(window->shineGroup->alpha, 1);
  // The play list holds other sounds too, so the pitch range is checked for knocks alone.
  for (const auto& pitch : harness.world().Service<engine::AudioSystem>().plays()) {
    if (pitch.clip != "sounds/knock.ogg") continue;
    EXPECT_GE(pitch.pitch, machine->minShufflePitch);
    EXPECT_LE(pitch.pitch, machine->maxShufflePitch);
  }

  TapOn("Reward Canvas/Reward Window/OK Button");
  EXPECT_FLOAT_EQ(window->group->alpha, 0);
  EXPECT_FALSE(window->group->blocksRaycasts);
  harness.RunFrames(3);  // the prize shrinks away for a frame
  EXPECT_EQ(ShownPrize(), nullptr) << "put away";
  EXPECT_NE(prize->transform().parent(), &window->transform()) << "back in the machine";
  EXPECT_FALSE(machine->rewardCoroutine) << "a new draw may start";
  Engage();
  EXPECT_TRUE(machine->rewardCoroutine);
}

TEST_F(SlotMachineTest, HideWhileThePrizeFliesPutsItBackAndHideWithNothingShownDoesNothing) {
  window->Hide();  // nothing shown yet
  EXPECT_FLOAT_EQ(window->group->alpha, 0);
  Engage();
  ASSERT_TRUE(harness.RunUntil([&] { return WindowUp(); }, 4));
  engine::Object* prize = ShownPrize();
  ASSERT_NE(prize, nullptr);
  // Read before the window is closed, to compare with where the prize reappears.
  const engine::Vec3 landed = machine->endDropPosition->position();
  TapOn("Reward Canvas/Reward Window/OK Button");
  EXPECT_FALSE(window->showing());
  // The prize must be within 2 units of the drop's end point two frames after the press, before
  // the next frames hide it.
  EXPECT_NEAR((prize->transform().position() - landed).Magnitude(), 0, 2)
      << "back where it landed, before the machine put it away";
  harness.RunFrames(2);
  EXPECT_EQ(ShownPrize(), nullptr);
  window->Hide();  // a second press
  EXPECT_FALSE(machine->rewardCoroutine);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

// Switching to the other demo mid-draw disables the machine: the balls fall again, and the
// next draw saves their real gravity, not the draw's 0.
TEST_F(SlotMachineTest, AnInterruptedDrawGivesTheBallsTheirGravityBackAndUnlocksEngage) {
  Engage();
  // The draw must already have set gravity to 0 here, or the interruption would have nothing to
  // restore and the test would prove nothing.
  harness.RunFor(0.3);
  ASSERT_FLOAT_EQ(MovingBalls().front()->gravityScale(), 0);
  TapOn("Menu Canvas/Sparkles Tab");
  EXPECT_FALSE(machine->object().activeSelf());
  for (engine::Rigidbody2D* ball : MovingBalls()) EXPECT_FLOAT_EQ(ball->gravityScale(), 1);
  TapOn("Menu Canvas/Machine Tab");
  EXPECT_FALSE(machine->rewardCoroutine);
  EXPECT_EQ(ShownPrize(), nullptr);
  Engage();
  EXPECT_TRUE(machine->rewardCoroutine);
  // The second draw ends by restoring the gravity it saved at its start; had it saved 0, the balls
  // would still be weightless now.
  ASSERT_TRUE(harness.RunUntil([&] { return WindowUp(); }, 4));
  for (engine::Rigidbody2D* ball : MovingBalls()) EXPECT_FLOAT_EQ(ball->gravityScale(), 1);
}

TEST_F(SlotMachineTest, ABusyWindowEndsTheDrawInsteadOfKeepingTheMachineWaiting) {
  engine::Object& other = harness.world().CreateObject("Another Prize");
  // The other prize takes the window before the draw starts, so the machine's own request finds it
  // occupied.
  ASSERT_TRUE(window->ShowReward(other, [] {}));
  Engage();
  // The draw has to end by itself, since nobody closes the window in this test and its closing
  // could not release the machine.
  ASSERT_TRUE(harness.RunUntil([&] { return !machine->rewardCoroutine; }, 4));
  EXPECT_EQ(ShownPrize(), nullptr);
  EXPECT_TRUE(window->showing()) << "the other prize is still shown";
  EXPECT_EQ(other.transform().parent(), &window->transform());
}

TEST_F(SlotMachineTest, TheSparklesRiseFromThePotAppearOneByOneAndStayNearTheCard) {
  TapOn("Menu Canvas/Sparkles Tab");
  const auto& smoke = *harness.world().FindObjectOfType<Smoke>();
  ASSERT_EQ(smoke.puffs().size(), 6u);
  const engine::Vec2 spout =
      smoke.smokePrototype->GetComponent<engine::RectTransform>()->anchoredPosition;
  for (const auto& puff : smoke.puffs()) {
    const engine::Vec2 start = puff->GetComponent<engine::RectTransform>()->anchoredPosition;
    // The puffs may start off the spout by the spawn shift; the extra 1 is slack. Upwards, a tenth
    // of the full height is also allowed, as they have been rising for some frames already.
    EXPECT_LE(std::abs(start.x - spout.x), smoke.spawnShift.x + 1) << "from the spout";
    EXPECT_LE(start.y - spout.y, smoke.maxHeight * 0.1f + smoke.spawnShift.y + 1);
  }
  const auto* stars = harness.world().Find("Sparkles Canvas/Stars")->GetComponent<Spawner>();
  harness.RunFor(0.5);
  // Fewer than five stars after half a second and exactly five after 2.5 seconds show that they
  // are spawned over time and then stop at five.
  EXPECT_LT(stars->spawned().size(), 5u) << "one by one";
  harness.RunFor(2);
  EXPECT_EQ(stars->spawned().size(), 5u);
  for (const Flare* flare : harness.world().FindObjectsOfType<Flare>())
    EXPECT_LE(flare->place().Magnitude(), flare->maxPositionRadiusVectorLength + 1);
}

// Stands outside the fixture because it has to begin in the showcase scene. Loading the machine's
// scene must replace the showcase rather than add to it, and the back button must reverse that.
TEST(SlotMachineSceneTest, TheShowcaseOpensTheMachineAndItsHomeButtonGoesBack) {
  quillora::RegisterGameComponents();
  engine::testing::World harness;
  ASSERT_TRUE(harness.LoadScene("Showcase"));
  harness.RunFrames(2);
  harness.Tap(ScreenCentre(*harness.world().Find("Canvas/Slot Machine Button")));
  ASSERT_TRUE(harness.RunUntil(
      [&] { return harness.scenes().GetSceneByName("SlotMachine") != nullptr; }, 1));
  EXPECT_EQ(harness.scenes().GetSceneByName("Showcase"), nullptr);
  harness.RunFrames(2);
  harness.Tap(ScreenCentre(*harness.world().Find("Menu Canvas/Back Button")));
  EXPECT_TRUE(
      harness.RunUntil([&] { return harness.scenes().GetSceneByName("Showcase") != nullptr; }, 1));
}

}  // namespace
}  // namespace MinigamesDemo
