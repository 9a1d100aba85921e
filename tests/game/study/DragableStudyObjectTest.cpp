#include <gtest/gtest.h>

#include <cmath>

#include "StudyStageFixture.h"

namespace com::Orblin::Verdanta::Study {
namespace {

class DragableStudyObjectTest : public StudyStageFixture {
 protected:
  // Up to the tap that starts the scatter; the last letter of the word is out next frame.
  StudyManager& UntilTheScatterStarts(int level = 0) {
    OpenMain();
    StudyManager& study = StartStudy(level);
    harness.RunFor(3.2);
    harness.Tap(kOpenSky);
    harness.RunFor(0.2 + 1.25 * study.letterNames.size());
    harness.Tap(kOpenSky);
    harness.RunFrames(2);
    return study;
  }

  // The letter scattered last lies on top of any it overlaps, so a touch finds it.
  DragableStudyObject& Topmost(StudyManager& study) {
    return Letter(study, study.randomizedLetters.size() - 1);
  }

  float DistanceToSlot(DragableStudyObject& letter) {
    return engine::Vec2::Distance(ScreenPoint(letter.transform()), letter.startPos.ToVec2());
  }
};

TEST_F(DragableStudyObjectTest, ALetterDroppedAwayFromItsSlotGoesBackToWhereItWasPicked) {
  StudyManager& study = UntilTheScatterStarts();
  harness.RunFor(3.6);
  DragableStudyObject& letter = Topmost(study);
  const engine::Vec2 picked = ScreenPoint(letter.transform());
  const engine::Vec2 away = picked + (picked - letter.startPos.ToVec2()).Normalized() * 120.0f;
  harness.Drag(picked, away, 0.3);
  harness.RunFor(0.2);
  EXPECT_GT(engine::Vec2::Distance(ScreenPoint(letter.transform()), picked), 50) << "it follows";
  harness.RunFor(0.3);
  EXPECT_FALSE(letter.dragging);
  EXPECT_TRUE(letter.canDrag);
  EXPECT_NEAR(ScreenPoint(letter.transform()).x, picked.x, 1e-2f);
  EXPECT_NEAR(ScreenPoint(letter.transform()).y, picked.y, 1e-2f);
  EXPECT_EQ(study.collectedLetters, 0);
}

// Within 15 units of its slot a letter snaps in while still held, and stays when let go.
TEST_F(DragableStudyObjectTest, ALetterSnapsInWithinFifteenUnitsWithoutBeingLetGo) {
  StudyManager& study = UntilTheScatterStarts();
  harness.RunFor(3.6);
  DragableStudyObject& letter = Topmost(study);
  const engine::Vec2 slot = letter.startPos.ToVec2();
  harness.PointerDown(ScreenPoint(letter.transform()));
  harness.RunFrames(1);
  harness.PointerMove(slot + engine::Vec2{16, 0});
  harness.RunFrames(3);
  EXPECT_TRUE(letter.canDrag) << "16 units off is not yet home";
  harness.PointerMove(slot + engine::Vec2{14, 0});
  harness.RunFrames(3);
  EXPECT_FALSE(letter.canDrag);
  EXPECT_EQ(study.collectedLetters, 1);
  EXPECT_LT(DistanceToSlot(letter), 1e-2f) << "put exactly on its slot";
  EXPECT_NEAR(letter.transform().eulerAngles().z, 0, 1e-3f);
  harness.PointerUp(slot + engine::Vec2{14, 0});
  harness.RunFrames(3);
  EXPECT_LT(DistanceToSlot(letter), 1e-2f);
}

// A placed letter answers a touch with a buzz and its voice, and cannot be dragged off again.
TEST_F(DragableStudyObjectTest, APlacedLetterOnlySpeaks) {
  StudyManager& study = UntilTheScatterStarts();
  harness.RunFor(3.6);
  DragableStudyObject& letter = Topmost(study);
  auto& audio = harness.world().Service<engine::AudioSystem>();
  const int voiced = audio.PlayCount("voices/cop/letter_alfa_small.ogg");
  driver.DragHome(letter);
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_alfa_small.ogg"), voiced + 1) << "when placed";
  vibration().Clear();
  harness.Drag(letter.startPos.ToVec2(), letter.startPos.ToVec2() + engine::Vec2{200, 0}, 0.3);
  harness.RunFor(0.5);
  EXPECT_EQ(vibration().durations(), std::vector<int64_t>{25});
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_alfa_small.ogg"), voiced + 2);
  EXPECT_LT(DistanceToSlot(letter), 1e-2f);
  EXPECT_EQ(study.collectedLetters, 1);
}

// Caught at its slot the moment it appears, a letter snaps in; its scatter flight must not
// carry it off the slot afterwards, nor turn it.
TEST_F(DragableStudyObjectTest, ALetterCaughtAsItSetsOffStaysOnItsSlot) {
  StudyManager& study = UntilTheScatterStarts();
  ASSERT_EQ(study.randomizedLetters.size(), 1u);
  DragableStudyObject& letter = Letter(study, 0);
  harness.PointerDown(letter.startPos.ToVec2());
  harness.RunFrames(4);
  EXPECT_FALSE(letter.canDrag);
  harness.RunFor(1.0);
  harness.PointerUp(letter.startPos.ToVec2());
  harness.RunFrames(2);
  EXPECT_LT(DistanceToSlot(letter), 1e-2f);
  EXPECT_NEAR(std::fmod(letter.transform().eulerAngles().z + 360, 360), 0, 1e-2f);
  EXPECT_EQ(study.collectedLetters, 1);
}

// Caught half way, a letter stays in the hand instead of flying on under the finger.
TEST_F(DragableStudyObjectTest, ALetterCaughtInFlightStopsWhereItIsHeld) {
  StudyManager& study = UntilTheScatterStarts();
  harness.RunFor(0.2);
  DragableStudyObject& letter = Letter(study, 0);
  const engine::Vec2 caught = ScreenPoint(letter.transform());
  harness.PointerDown(caught);
  harness.RunFor(0.3);  // its flight would still be under way
  EXPECT_TRUE(letter.dragging);
  EXPECT_LT(engine::Vec2::Distance(ScreenPoint(letter.transform()), caught), 1.0f);
  harness.RunFor(0.7);
  EXPECT_LT(engine::Vec2::Distance(ScreenPoint(letter.transform()), caught), 1.0f);
  harness.PointerUp(caught);
  harness.RunFor(0.5);
  EXPECT_LT(engine::Vec2::Distance(ScreenPoint(letter.transform()), caught), 1.0f)
      << "let go, it stays where it was picked up";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study
