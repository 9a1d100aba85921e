/*
 * Follows the fortune wheel from the opened gate through the spin to the prize, and checks that
 * the stars paid match the sector at which the wheel comes to rest. WinLevels earns the spin, Open
 * brings up the wheel, and Spin starts a coroutine that simulated time must carry to its end. A
 * finished spin uses up the stored count, while closing midway keeps it. The last test checks the
 * angle arithmetic alone, without a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "WheelOnTheMap.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"

namespace quillora::test {
namespace {

class FortuneWheelTest : public WheelOnTheMap {
 protected:
  // Five completions, an opening and a spin, run until the prize window shows.
  FortuneWheel& SpinToThePrize() {
    WinLevels(5);
    FortuneWheel& shown = Open();
    shown.Spin();
    // The length of a spin depends on its target angle, so the helper polls for the prize window
    // instead of waiting a fixed time.
    EXPECT_TRUE(harness.RunUntil([&] { return shown.rewardWindow->activeSelf(); }, 30));
    return shown;
  }
  // The sector must be a valid index, and the label must start with a number, or std::stoi throws.
  int LabelOf(const FortuneWheel& shown, int sector) {
    return std::stoi(shown.items[static_cast<size_t>(sector)].text->textValue());
  }
};

TEST_F(FortuneWheelTest, ASpinPaysTheSectorUnderThePointerOnceAndRestartsTheCount) {
  FortuneWheel& shown = SpinToThePrize();
  const int prize = LabelOf(shown, SectorUnderThePointer(shown));
  EXPECT_EQ(bonusStars(), prize);
  EXPECT_EQ(shown.rewardTExt->textValue(), std::to_string(prize));
  EXPECT_EQ(GameController::Instance->textStars->textValue(), std::to_string(prize));
  EXPECT_EQ(storedCount(), 0);
  EXPECT_EQ(gate()->currentWheelLevel, 0);
  EXPECT_FALSE(gate()->canSpin);
  EXPECT_FLOAT_EQ(gate()->sliderIamage->fillAmountValue(), 0);
  const engine::Vec3 paused = gate()->uiActiveAnim->transform().localScale();
  harness.RunFor(0.3);
  EXPECT_EQ(gate()->uiActiveAnim->transform().localScale(), paused) << "the call to spin stops";
  EXPECT_FALSE(shown.closeButton->activeSelf()) << "hidden until the prize window closes";
  harness.RunFor(0.6);
  EXPECT_TRUE(shown.starParticles->isPlaying());

  // The gate closed when the prize was paid, so this call must be refused: the stars stay the same
  // even after time enough for another spin.
  shown.Spin();
  harness.RunFor(20);
  EXPECT_EQ(bonusStars(), prize) << "one spin per opening";
  EXPECT_TRUE(harness.log().Contains("no spin left", engine::LogLevel::Info));

  shown.OnCloseRewardButtonPressed();
  // The close button is back within 0.35 s, while the prize window needs up to 0.65 s in all to
  // shrink away.
  harness.RunFor(0.35);
  EXPECT_TRUE(shown.closeButton->activeSelf());
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(shown.rewardWindow->transform().localScale().x, 0);
}

// An authored curve that stops short of the whole turn must still pay what the child sees.
TEST_F(FortuneWheelTest, ACurveThatStopsShortPaysWhereTheWheelRests) {
  WinLevels(5);
  FortuneWheel& shown = Open();
  // The curve ends at 0.37 of the target. Starting from 0 with eight sectors, a target of 1000
  // degrees would rest at 370, which is sector 0, while paying by the full 1000 would name sector
  // 6.
  shown.spinCurve = engine::Curve::Linear(0, 0, 1, 0.37f);
  shown.Spin();
  ASSERT_TRUE(harness.RunUntil([&] { return shown.rewardWindow->activeSelf(); }, 30));
  EXPECT_EQ(bonusStars(), LabelOf(shown, SectorUnderThePointer(shown)));
}

TEST_F(FortuneWheelTest, AClosedGateGivesNoSpin) {
  FortuneWheel& shown = Open();
  // Calling Spin directly goes round the hidden button, so the wheel itself has to refuse.
  shown.Spin();
  harness.RunFor(20);
  EXPECT_EQ(bonusStars(), 0);
  EXPECT_FALSE(shown.rewardWindow->activeSelf());
}

TEST_F(FortuneWheelTest, ClosingDuringASpinGivesNothingAndKeepsTheGateOpen) {
  WinLevels(5);
  Open().Spin();
  harness.RunFor(1);
  gate()->OnCloseButtonPressed();
  // Long enough for a whole spin, to show that the closed wheel's coroutine does not pay later.
  harness.RunFor(20);
  EXPECT_EQ(bonusStars(), 0);
  EXPECT_TRUE(gate()->canSpin);
  EXPECT_EQ(storedCount(), 5);
  EXPECT_EQ(wheel(), nullptr);

  FortuneWheel& again = Open();
  EXPECT_TRUE(again.spinButton->activeSelf());
  EXPECT_TRUE(again.closeButton->activeSelf());
}

TEST_F(FortuneWheelTest, TheSpinTicksThePointerAsItTurnsAndLastsTurnOverSpeed) {
  WinLevels(5);
  FortuneWheel& shown = Open();
  // An even turn makes the duration simply angle over speed: 1800 degrees at 360 per second would
  // take 5 s.
  shown.spinCurve = engine::Curve::Linear(0, 0, 1, 1);
  vibration().Clear();
  shown.Spin();
  const double seconds = shown.targetAngle() / shown.rotationSpeed;
  EXPECT_GE(shown.targetAngle(), shown.minAngle);
  EXPECT_LE(shown.targetAngle(), shown.maxAngle);
  harness.RunFor(seconds - 0.1);
  EXPECT_TRUE(shown.spinCoroutine.running());
  harness.RunFor(0.6);
  EXPECT_FALSE(shown.spinCoroutine.running());
  // A tick comes once the degrees turned since the last one reach the step, counted in frames.
  const float perFrame = shown.rotationSpeed / 60.0f;
  int vibrated = 0;
  for (int64_t ms : vibration().durations()) vibrated += ms == 15;
  EXPECT_LE(vibrated, shown.targetAngle() / shown.angleToProduceSound);
  // A tick needs at least the step and at most one frame's turn more. For 1800 degrees, a step of
  // 30 and 6 degrees per frame, that means at most 60 ticks and at least 1800 / 36 - 1 = 49, the 1
  // allowing for an unfinished last step.
  EXPECT_GE(vibrated, shown.targetAngle() / (shown.angleToProduceSound + perFrame) - 1);
}

TEST_F(FortuneWheelTest, SectorsAppearOneByOne) {
  FortuneWheel& shown = Open();
  EXPECT_FLOAT_EQ(shown.items.back().image->transform().localScale().x, 0);
  // The sectors start appearDelay apart, and the extra 0.2 s lets the last one grow to full size.
  harness.RunFor(shown.appearDelay * static_cast<float>(shown.items.size()) + 0.2);
  for (const auto& item : shown.items) {
    EXPECT_FLOAT_EQ(item.image->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(item.text->transform().localScale().x, 1);
  }
  EXPECT_EQ(shown.GetWheelItem(0), &shown.items[0]);
  EXPECT_EQ(shown.GetWheelItem(static_cast<int>(shown.items.size())), nullptr);
  EXPECT_EQ(shown.GetWheelItem(shown.items[3].id), &shown.items[3]);
  EXPECT_EQ(shown.GetWheelItem("no such sector"), nullptr);
}

TEST(FortuneWheelSectorTest, TheRestingAngleNamesTheSector) {
  struct Case {
    float z0, turn;
    int sector;
  };
  // Start and turn are added, wrapped into 0 to 360 and divided by 45 degrees per sector. So 350 +
  // 365 = 715 wraps to 355, sector 7, and 10 - 20 wraps to 350, also sector 7. An angle exactly on
  // a border, such as 45, belongs to the higher sector.
  const Case cases[] = {{0, 720, 0},  {350, 365, 7},    {0, 45, 1},   {0, 44.99f, 0},
                        {10, -20, 7}, {0, 359.999f, 7}, {0, 1080, 0}, {90, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z0 << " + " << c.turn);
    EXPECT_EQ(MinigamesDemo::FortuneWheel::SectorAt(c.z0, c.turn, 8), c.sector);
  }
  EXPECT_EQ(MinigamesDemo::FortuneWheel::SectorAt(123, 456, 1), 0);
}

}  // namespace
}  // namespace quillora::test
