/*
 * Plays the Study stage from its start panel to the hand-over to the Quiz, moving simulated time
 * forward and sending taps and drags at screen points, then reading the manager's state, the
 * played voices and the log. Each test opens the main scene before the Study stage, since the
 * level content comes from its controller. The waits follow the stage's own order: start panel, a
 * tap for the ball, a tap for the scatter, then the drags home. A wait cut too short sends its tap
 * in an earlier phase, where it may be ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StudyStageFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/study/BallJumpOnLetters.h"
#include "game/study/WindMillHolder.h"

namespace com::Orblin::Verdanta::Study {
namespace {

class StudyStageTest : public StudyStageFixture {};

// Reads the visible label of each slot in row order, so comparing the result checks the spelling
// and the slot order together.
std::vector<std::string> Glyphs(const StudyManager& study) {
  std::vector<std::string> glyphs;
  for (const auto& holder : study.letterNames) glyphs.push_back(holder->letterText->text);
  return glyphs;
}

// Level 1: the letter Ⲁ and the word ⲁⲗⲟⲗⲓ, "grapes".
TEST_F(StudyStageTest, PresentsTheLetterAndTheWordWithOneSlotPerLetter) {
  OpenMain();
  StudyManager& study = StartStudy(0);
  EXPECT_EQ(study.letterText->text, "Ⲁ");
  EXPECT_EQ(study.letterNameText->text, "Alfa");
  EXPECT_EQ(study.wordText->text, "ⲁⲗⲟⲗⲓ");
  EXPECT_EQ(study.startCopticNameText->text, "ⲁⲗⲟⲗⲓ");
  EXPECT_EQ(study.wordMeaningText->text, "grapes");
  EXPECT_EQ(study.startLocalizedNameText->text, "grapes");
  EXPECT_EQ(study.wordImage->sprite.name, "pictures/word_grapes.png");
  EXPECT_EQ(study.startImageWord->sprite.name, "pictures/word_grapes.png");
  EXPECT_EQ(Glyphs(study), (std::vector<std::string>{"ⲁ", "ⲗ", "ⲟ", "ⲗ", "ⲓ"}));
  // Keys are held per slot, not per distinct letter: ⲗ occurs twice in the word, so its key
  // appears at both positions.
  EXPECT_EQ(study.wordLetters,
            (std::vector<std::string>{"letter_alfa_small", "letter_laula_small", "letter_o_small",
                                      "letter_laula_small", "letter_yota_small"}));
  std::vector<std::string> names;
  for (const auto& holder : study.letterNames) {
    EXPECT_EQ(holder->hiddenText->text, holder->letterText->text);
    names.push_back(holder->letterNameText->text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Alfa", "Laula", "O", "Laula", "Yota"}));
  EXPECT_EQ(study.bottomHolder->transform().childCount(), 5);

  harness.RunFor(0.4);
  // Comparing the whole list also proves that no other voice has played by now.
  EXPECT_EQ(Played(), std::vector<std::string>{"voices/cop/word_grapes.ogg"})
      << "the word is voiced once the panel is up";
  harness.RunFor(2.5);
  EXPECT_FALSE(study.startCanvasGroup->object().activeSelf()) << "the start panel has faded";
  EXPECT_FALSE(harness.log().ContainsError(""));
}

// Taps before the row is ready, and taps while paused, do not start the ball.
TEST_F(StudyStageTest, OnlyATapWhileWaitingAndNotPausedMovesTheStageOn) {
  GameController& controller = OpenMain();
  StudyManager& study = StartStudy(0);
  BallJumpOnLetters& ball = *study.ballJumpOnLetters;
  harness.RunFor(1.0);
  harness.Tap(kOpenSky);
  // The row is waiting for a tap by 3.2 s (1.0 + 2.2), so a ball that is still inactive shows that
  // the early tap was dropped and not kept for later.
  harness.RunFor(2.2);
  EXPECT_FALSE(ball.object().activeSelf()) << "a tap during the start panel is ignored";

  controller.PauseGame();
  harness.Tap(kOpenSky);
  harness.RunFor(0.5);
  EXPECT_FALSE(ball.object().activeSelf()) << "a tap while paused is ignored";
  controller.ResumeGame();
  harness.RunFor(0.6);
  harness.Tap(kOpenSky);
  harness.RunFrames(3);
  EXPECT_TRUE(ball.object().activeSelf());
  EXPECT_FALSE(study.horizontalLayoutGroup->enabled()) << "the row is frozen for the hops";
}

// The ball visits the glyphs in row order and lights each one 1 s after it sets off to it,
// with that letter's voice.
TEST_F(StudyStageTest, TheBallLightsAndVoicesEachLetterInRowOrder) {
  OpenMain();
  StudyManager& study = StartStudy(0);
  harness.RunFor(3.2);
  harness.Tap(kOpenSky);
  harness.RunFrames(2);
  auto& audio = harness.world().Service<engine::AudioSystem>();
  // Drops the word's voice from the start panel, so the lists below hold letter voices only.
  audio.ClearPlays();
  const engine::Color yellow = study.ballJumpOnLetters->gotoColor;
  // Exact equality with the target colour: a glyph still fading towards it counts as unlit.
  auto lit = [&](size_t i) { return study.letterNames[i]->letterText->colorValue() == yellow; };

  harness.RunFor(1.0);  // landed on the first glyph, not lit yet
  const auto at = study.letterNames[0]->letterText->transform().position();
  EXPECT_NEAR(study.ballJumpOnLetters->transform().position().x, at.x, 0.5f);
  EXPECT_NEAR(study.ballJumpOnLetters->transform().position().y, at.y + 12, 0.5f);
  EXPECT_FALSE(lit(0));
  EXPECT_TRUE(Played().empty());
  // 1.8 s after the sounds were cleared: the first fade, from 1.25 to 1.75 s, is over, while the
  // second glyph has not reached the full colour.
  harness.RunFor(0.8);  // lit 1.25 s after the start, over 0.5 s
  EXPECT_TRUE(lit(0));
  EXPECT_FALSE(lit(1));
  EXPECT_EQ(Played().size(), 1u);
  // Now at 5.8 s, late enough for the fifth glyph to have finished its fade.
  harness.RunFor(4.0);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(lit(i)) << i;
  EXPECT_EQ(Played(), (std::vector<std::string>{
                          "voices/cop/letter_alfa_small.ogg", "voices/cop/letter_laula_small.ogg",
                          "voices/cop/letter_o_small.ogg", "voices/cop/letter_laula_small.ogg",
                          "voices/cop/letter_yota_small.ogg"}));
  harness.RunFor(0.7);
  EXPECT_FALSE(study.ballJumpOnLetters->object().activeSelf()) << "the ball fades away";
  EXPECT_TRUE(study.windMillHolder->object().activeSelf());
}

// n letters scattered last first, one every 2.75/n s; each leaves its glyph's slot behind.
TEST_F(StudyStageTest, ScattersTheLettersLastFirstOneEveryFewTenths) {
  OpenMain();
  StudyManager& study = StartStudy(0);
  harness.RunFor(3.2);
  harness.Tap(kOpenSky);
  // 0.2 + 1.25 * 5 = 6.45 s lets the ball finish all five glyphs, so the next tap starts the
  // scatter.
  harness.RunFor(0.2 + 1.25 * 5);
  harness.Tap(kOpenSky);
  harness.RunFrames(2);
  // The first letter leaves right after the tap, without waiting out an interval.
  EXPECT_EQ(study.randomizedLetters.size(), 1u);
  // One interval for five letters is 0.55 s, which adds exactly one letter.
  harness.RunFor(2.75 / 5);
  EXPECT_EQ(study.randomizedLetters.size(), 2u);
  // The three letters left need 3 * 0.55 = 1.65 s; the rest of the wait gives them time to land.
  harness.RunFor(2.75);
  ASSERT_EQ(study.randomizedLetters.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    DragableStudyObject& letter = Letter(study, i);
    // The list is in order of leaving, the reverse of the row: entry 0 is slot 4 (ⲓ) and entry 4
    // is slot 0 (ⲁ).
    const size_t slot = 4 - i;
    EXPECT_EQ(letter.letterKey, study.wordLetters[slot]);
    EXPECT_EQ(letter.transform().GetChild(0)->object().GetComponent<engine::TextLabel>()->text,
              study.letterNames[slot]->hiddenText->text);
    EXPECT_FALSE(study.letterNames[slot]->letterText->object().activeSelf());
    EXPECT_TRUE(study.letterNames[slot]->hiddenText->object().activeSelf());
    EXPECT_TRUE(study.scatterArea->WorldRect().Contains(ScreenPoint(letter.transform())));
    // The turn lies in the half circle from 180 degrees up, with half a degree of tolerance, so an
    // upright letter at 0 fails.
    const float turn = letter.transform().eulerAngles().z;
    EXPECT_TRUE(turn >= 179.5f && turn < 359.5f) << turn;
  }
  EXPECT_FALSE(study.windMillHolder->object().activeSelf()) << "the windmill has gone by";
}

// Every letter dragged home: one celebration, and 3.5 s later the Quiz stage.
TEST_F(StudyStageTest, DraggingEveryLetterHomeCompletesTheStageOnce) {
  GameController& controller = OpenMain();
  StudyManager& study = StartStudy(0);
  driver.PlayToScattered(study);
  // Forgets the pulses of the earlier taps, so the list below starts with the first drag.
  vibration().Clear();
  driver.DragAllHome(study);
  EXPECT_EQ(study.collectedLetters, 5);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(Letter(study, i).canDrag) << i;
    EXPECT_NEAR(ScreenPoint(Letter(study, i).transform()).x, Letter(study, i).startPos.x, 1e-3f);
  }
  EXPECT_TRUE(study.confitteShower->isPlaying());
  // Each letter brought home gives 25 then 50, and completion adds one last 50: eleven pulses for
  // five letters.
  std::vector<int64_t> expected;
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {25, 50});
  expected.push_back(50);
  EXPECT_EQ(vibration().durations(), expected);

  harness.RunFor(3.0);
  EXPECT_EQ(controller.currentStage, GameController::StageType::Study) << "still celebrating";
  // 3.0 s have passed, so this further second spans the 3.5 s mark at which the stage ends.
  ASSERT_TRUE(
      harness.RunUntil([&] { return harness.scenes().GetSceneByName("Study") == nullptr; }, 1.0));
  EXPECT_TRUE(RunUntilLoaded("TestStage")) << "completed, so the Quiz comes next";
  EXPECT_EQ(controller.currentStage, GameController::StageType::Quiz);
  EXPECT_FALSE(harness.log().ContainsInfo("has already ended")) << "one quit only";
}

// Letters put back while others are still flying out: the stage still ends exactly once.
TEST_F(StudyStageTest, LettersPutBackDuringTheScatterCompleteItOnce) {
  GameController& controller = OpenMain();
  // The index counts from 0, so this is level 18. With two letters the interval is 2.75 / 2 =
  // 1.375 s, long enough to bring the first home before the second leaves.
  StudyManager& study = StartStudy(17);  // ⲣⲟ, two letters
  ASSERT_EQ(study.letterNames.size(), 2u);
  harness.RunFor(3.2);
  harness.Tap(kOpenSky);
  harness.RunFor(0.2 + 1.25 * 2);
  harness.Tap(kOpenSky);
  harness.RunFrames(3);
  ASSERT_EQ(study.randomizedLetters.size(), 1u);
  // Grab the first letter at its slot before its flight takes it away.
  driver.DragHome(Letter(study, 0));
  // One of two letters is home and the other has yet to leave; the stage must not count this as
  // complete.
  EXPECT_EQ(study.collectedLetters, 1);
  // Longer than the 1.375 s interval, so the second letter has left its slot.
  harness.RunFor(1.5);
  ASSERT_EQ(study.randomizedLetters.size(), 2u);
  driver.DragHome(Letter(study, 1));
  EXPECT_EQ(study.collectedLetters, 2);
  harness.RunFor(4.0);
  EXPECT_EQ(controller.currentStage, GameController::StageType::Quiz);
  EXPECT_FALSE(harness.log().ContainsInfo("has already ended"));
}

// The pause menu's restart replays the stage with a fresh manager.
TEST_F(StudyStageTest, RestartFromThePauseMenuReplaysTheStage) {
  GameController& controller = OpenMain();
  StudyManager& first = StartStudy(0);
  driver.PlayToScattered(first);
  // Leaves a count of one behind, so the zero checked after the restart can't be a leftover.
  driver.DragHome(Letter(first, 0));
  controller.PauseGame();
  controller.RestartGame(false);
  // Wait for the old manager to go first: its scene has the same name, so the wait for "Study"
  // could otherwise succeed at once on the old one. From here on `first` must not be used.
  ASSERT_TRUE(harness.RunUntil([&] { return !StudyManager::instance; }, 2.0));
  ASSERT_TRUE(RunUntilLoaded("Study"));
  harness.RunFrames(1);
  ASSERT_TRUE(StudyManager::instance);
  StudyManager& again = *StudyManager::instance;
  EXPECT_EQ(again.collectedLetters, 0);
  EXPECT_EQ(again.letterNames.size(), 5u);
  EXPECT_TRUE(again.startCanvasGroup->object().activeSelf());
  // A manager that starts while another is still registered logs this error, so its absence shows
  // that the two never overlapped.
  EXPECT_FALSE(harness.log().ContainsError("Study singletone error"));
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study
