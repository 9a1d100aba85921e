/*
 * Checks the gate that counts won levels and opens the fortune wheel, five wins being the
 * threshold in the map scene. Below it the wheel shows a progress label and slider; from it on,
 * the spin button. The count is kept in the store, so the tests compare the gate's own number with
 * the saved one and also start a gate from a saved count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WheelOnTheMap.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"

namespace quillora::test {
namespace {

class SpinGateTest : public WheelOnTheMap {};

TEST_F(SpinGateTest, AFreshInstallCountsFromZeroAndShowsProgressWithoutASpin) {
  EXPECT_EQ(gate()->currentWheelLevel, 0);
  EXPECT_FALSE(gate()->canSpin);
  EXPECT_FLOAT_EQ(gate()->sliderIamage->fillAmountValue(), 0);
  FortuneWheel& shown = Open();
  EXPECT_EQ(shown.sliderText->textValue(), "Completed 0 of 5");
  EXPECT_FALSE(shown.spinButton->activeSelf());
  EXPECT_TRUE(shown.sliderHolder->activeSelf());
  EXPECT_TRUE(gate()->spinwheelHolder->activeSelf());
}

TEST_F(SpinGateTest, TheFifthCompletionOpensTheGateAndFillsTheSliderOverATime) {
  WinLevels(4);
  EXPECT_FALSE(gate()->canSpin);
  EXPECT_FALSE(gate()->uiActiveAnim->isPlaying());
  // The pause lets the slider settle at 4/5 = 0.8 after the first four wins. After the fifth, 0.6
  // seconds must find it between 0.8 and 1, and 1.3 seconds at 1.
  harness.RunFor(1.5);
  gate()->LevelWon();
  EXPECT_TRUE(gate()->canSpin);
  EXPECT_TRUE(gate()->uiActiveAnim->isPlaying());
  EXPECT_EQ(storedCount(), 5);
  harness.RunFor(0.6);
  const float halfway = gate()->sliderIamage->fillAmountValue();
  EXPECT_GT(halfway, 0.8f);
  EXPECT_LT(halfway, 1.0f);
  harness.RunFor(0.7);
  EXPECT_FLOAT_EQ(gate()->sliderIamage->fillAmountValue(), 1);

  FortuneWheel& shown = Open();
  EXPECT_TRUE(shown.spinButton->activeSelf());
  EXPECT_FALSE(shown.sliderHolder->activeSelf());
}

// The stage flow tells the gate of every won level, replays included (tests/game/core).
TEST_F(SpinGateTest, TheCountKeepsGrowingPastTheThresholdUntilASpin) {
  WinLevels(7);
  EXPECT_EQ(gate()->currentWheelLevel, 7);
  EXPECT_EQ(storedCount(), 7);
  EXPECT_TRUE(gate()->canSpin);
}

TEST_F(SpinGateTest, AStoredCountIsReadOnCreationAndOpensTheGateWhenItReachesTheThreshold) {
  for (int stored : {3, 5, 8}) {
    SCOPED_TRACE(stored);
    harness.store().SetInt("WheelSaveID", stored);
    engine::Object& holder = harness.world().CreateObject("Gate");
    // The component is added to an inactive object so that its slider can be assigned before
    // activation starts it and it reads the stored count.
    holder.SetActive(false);
    auto& another = holder.AddComponent<SpinWheelUI_Manager>();
    another.sliderIamage = gate()->sliderIamage;
    holder.SetActive(true);
    EXPECT_EQ(another.currentWheelLevel, stored);
    EXPECT_EQ(another.canSpin, stored >= 5);
    // A stored 3 fills 3/5 = 0.6 of the slider, while 8 would give 1.6 and is capped at 1.
    EXPECT_FLOAT_EQ(another.sliderIamage->fillAmountValue(), std::min(stored / 5.0f, 1.0f));
  }
}

TEST_F(SpinGateTest, TheLabelCountsTowardsTheAuthoredThresholdInEachLanguage) {
  gate()->levelsToActivate = 3;
  WinLevels(2);
  struct Case {
    const char* language;
    const char* label;
  };
  // Two wins against a threshold of 3 give "2 of 3" in English and Arabic. French leaves the
  // template's text in place, yet the slider still shows 2/3.
  const Case cases[] = {{"EN", "Completed 2 of 3"},
                        {"AR", "أكملت 2 من 3"},
                        {"FR", "Completed 0 of 5"}};  // as authored
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LocalizationManager::Instance->Switch(c.language);
    FortuneWheel& shown = Open();
    EXPECT_EQ(shown.sliderText->textValue(), c.label);
    EXPECT_FLOAT_EQ(shown.sliderImage->fillAmountValue(), 2.0f / 3.0f);
    // Closing destroys the wheel, so the next language gets a fresh one; opening while a wheel
    // shows would do nothing and leave the previous label.
    gate()->OnCloseButtonPressed();
    harness.RunFrames(1);
  }
}

TEST_F(SpinGateTest, ALanguageChangeWhileTheWheelShowsDoesNotRedrawTheLabel) {
  WinLevels(2);
  FortuneWheel& shown = Open();
  LocalizationManager::Instance->Switch("AR");
  harness.RunFrames(2);
  // The wheel does take over the new language, but its label was written on opening and stays
  // English.
  EXPECT_EQ(shown.CurrentLocalizedLang, "AR");
  EXPECT_EQ(shown.sliderText->textValue(), "Completed 2 of 5");
}

TEST_F(SpinGateTest, ASecondOpenWhileTheWheelShowsDoesNothing) {
  FortuneWheel& first = Open();
  // Cleared so that the list holds only what the second press causes; an empty list shows that the
  // press did not even vibrate.
  vibration().Clear();
  gate()->OmOpenWheelButtonPressed();
  harness.RunFrames(2);
  EXPECT_EQ(wheel(), &first);
  EXPECT_EQ(gate()->spinwheelHolder->GetComponentsInChildren<FortuneWheel>().size(), 1u);
  EXPECT_TRUE(vibration().durations().empty());

  gate()->OnCloseButtonPressed();
  harness.RunFrames(1);
  EXPECT_FALSE(gate()->spinwheelHolder->activeSelf());
  Open();
  EXPECT_EQ(gate()->spinwheelHolder->GetComponentsInChildren<FortuneWheel>().size(), 1u)
      << "closing destroyed the first wheel";
}

}  // namespace
}  // namespace quillora::test
