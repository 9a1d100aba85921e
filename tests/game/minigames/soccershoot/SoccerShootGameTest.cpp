/*
 * Plays the soccer game in its loaded scene by aiming and releasing kicks at the letter in the
 * goal, and reads the result from the manager, the collected slots, the vibrations and the sounds.
 * A ball waits as a kinematic body with canThrow set; a press and drag shows the aim line, and the
 * release turns the ball loose and clears canThrow until a new ball comes. The word has to be set
 * before the scene loads, and a test has to wait for a ball before it aims. Pauses, presses on the
 * UI and a won game must all leave the waiting ball where it is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainScene.h"
#include "MiniGameSceneTest.h"
#include "SoccerShootDriver.h"
#include "engine/core/Object.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/RectTransform.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using quillora::test::SoccerShootDriver;

class SoccerShootGameTest : public quillora::test::MiniGameSceneTest {
 protected:
  SoccerShootGameTest() : MiniGameSceneTest("minigame_soccer", "SoccerShoot") {}

  // The order matters: the word is read for the scene being loaded, so it has to be set first. A
  // word that was not taken up would leave isPlaying false.
  void Play(const std::string& word) {
    UseWord(word);
    Load();
    ASSERT_TRUE(manager().isPlaying) << "play started";
  }

  static SoccerShootDriver::Manager& manager() { return SoccerShootDriver::manager(); }
  // Read through the manager at the moment of the call, because a new ball takes the place of the
  // kicked one.
  static engine::Vec3 BallAt() { return manager().ballRg->transform().position(); }
  // A point of the field well away from the goal, where a press may start.
  static engine::Vec2 OpenField() { return {640, 200}; }
  engine::Vec2 HintButton() {
    return quillora::test::ScreenCentre(*harness.world().Find("Soccer Canvas/Hint/Hint Button"));
  }

  SoccerShootDriver field{harness};
};

// --- A whole word -------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  int level;  // of the content, or 0 for the word below
  const char* word;
};

class SoccerShootWordTest : public SoccerShootGameTest,
                            public ::testing::WithParamInterface<WordCase> {};

TEST_P(SoccerShootWordTest, EveryLetterAppearsInWordOrderAndIsKickedInThenTheGameQuits) {
  // LevelTwo has level 2, so UseLevel picks the content and returns its word. RepeatedLetters has
  // level 0, so its own word is used and handed over by UseWord.
  const std::string word = GetParam().level ? UseLevel(GetParam().level) : GetParam().word;
  if (!GetParam().level) UseWord(word);
  Load();
  // A copy taken at the start, so the order of the letters offered is judged against the word as
  // it was loaded.
  const std::vector<std::string> keys = manager().keys;
  std::vector<std::string> offered;
  std::vector<int> lit;
  for (size_t letter = 0; letter < keys.size(); ++letter) {
    ASSERT_TRUE(manager().letterSpawned) << "letter " << letter;
    const engine::Object& model = manager().letterSpawned->object();
    // Noted before the kick, since scoring moves the game on to the next letter.
    offered.push_back(model.name());
    EXPECT_EQ(model.GetComponent<engine::MeshFilter>()->mesh.name, model.name());
    ASSERT_TRUE(field.ScoreLetter()) << "letter " << letter;
    // Slots count from 1 and light in word order. For ⲁⲃⲁ the list grows from 1 to 1, 2 and then
    // 1, 2, 3, so the first ⲁ must not light the third slot.
    lit.push_back(static_cast<int>(letter) + 1);
    EXPECT_EQ(Collected(), lit);
  }
  EXPECT_EQ(offered, keys);
  const std::vector<int64_t> felt = Vibrations();
  // The lengths tell the events apart: 25 for a kick, 50 for a letter scored, 150 for the end. A
  // word of three letters gives three, three and one.
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 25), static_cast<long>(keys.size()))
      << "one kick a letter";
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 50), static_cast<long>(keys.size()));
  EXPECT_EQ(std::count(felt.begin(), felt.end(), 150), 1) << "the end";
  EXPECT_EQ(Plays("sounds/kick.ogg"), static_cast<long>(keys.size()));
  EXPECT_FALSE(manager().isPlaying);
  // 2.4 s is just short of the celebration and the further 0.2 s just past it, so the two checks
  // close in on its length from both sides.
  harness.RunFor(2.4);
  EXPECT_FALSE(Completed()) << "the celebration lasts 2.5 s";
  harness.RunFor(0.2);
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Stars(), 3);
  harness.RunFrames(2);
  EXPECT_TRUE(Unloaded());
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, SoccerShootWordTest,
                         ::testing::Values(WordCase{"LevelTwo", 2, ""},
                                           WordCase{"RepeatedLetters", 0, "ⲁⲃⲁ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The kick -----------------------------------------------------------------------------------

TEST_F(SoccerShootGameTest, TheAimLineShowsTheFlightOfTheKickTheReleaseGives) {
  Play("ⲁⲃ");
  ASSERT_TRUE(field.WaitForBall());
  const engine::Vec3 ball = BallAt();
  engine::LineRenderer& line = *manager().lineVisuale;
  EXPECT_FALSE(line.object().activeSelf()) << "no line before a press";
  // Aimed one unit beside the letter, so the kick has a sideways part that the line must show too.
  field.Aim(manager().letterSpawned->position() + engine::Vec3{1, 0, 0});
  ASSERT_TRUE(line.object().activeSelf());
  ASSERT_EQ(line.positionCount(), 15);
  EXPECT_LT((line.GetPosition(0) - ball).Magnitude(), 1e-4f) << "it starts at the ball";
  const engine::Vec3 kick = manager().force;
  // Point i of the 15 stands for the time i / 15 * 1.6 s, so point 0 is the ball itself and point
  // 14 lies at about 1.493 s.
  const float last = 14.0f / 15.0f * 1.6f;
  // The flight without drag: the kick carried on for that time, less a fall of about 10.94 units,
  // which is half of 9.81 times 1.493 squared.
  const engine::Vec3 end = ball + kick * last - engine::Vec3{0, 0.5f * 9.81f * last * last, 0};
  EXPECT_LT((line.GetPosition(14) - end).Magnitude(), 1e-3f);

  // Bound before the release, so the checks below read the ball that was kicked, whatever ballRg
  // refers to by then.
  engine::Rigidbody& kicked = *manager().ballRg;
  field.Release();
  EXPECT_FALSE(line.object().activeSelf());
  EXPECT_FALSE(manager().canThrow);
  EXPECT_FALSE(kicked.isKinematic());
  // A unit mass: the velocity is the kick, less what one step of gravity took.
  EXPECT_LT((kicked.velocity() - kick).Magnitude(), 0.25f);
  EXPECT_EQ(Vibrations(), std::vector<int64_t>{25});
}

TEST_F(SoccerShootGameTest, AMissCostsNothingAndANewBallWaitsOneAndAHalfSecondsLater) {
  Play("ⲁⲃ");
  ASSERT_TRUE(field.WaitForBall());
  // Three units above the letter is high enough to miss.
  field.Aim(manager().letterSpawned->position() + engine::Vec3{0, 3, 0});
  field.Release();
  harness.RunFor(1.4);
  EXPECT_FALSE(manager().canThrow);
  // 1.55 s after the release in all, just past the wait of 1.5 s that the check before it found
  // unfinished.
  harness.RunFor(0.15);
  EXPECT_TRUE(manager().canThrow);
  EXPECT_EQ(manager().currentCount, 0);
  EXPECT_EQ(Collected(), std::vector<int>{});
  EXPECT_TRUE(manager().ballRg->isKinematic()) << "the new ball waits on the spot";
}

// A release kicks only when its press was taken: not after a press on the UI, nor after one
// made while no ball waited.
TEST_F(SoccerShootGameTest, AReleaseWithoutATakenPressDoesNotKick) {
  Play("ⲁⲃ");
  ASSERT_TRUE(field.WaitForBall());
  harness.PointerDown(HintButton());
  harness.RunFrames(1);
  // The pointer is dragged onto the open field while still down, so only the place where the press
  // began can keep the aim line away.
  harness.PointerMove(OpenField());
  harness.RunFrames(1);
  EXPECT_FALSE(manager().lineVisuale->object().activeSelf()) << "no aim from the UI";
  harness.PointerUp(OpenField());
  harness.RunFrames(2);
  EXPECT_TRUE(manager().canThrow) << "a press on the UI does not kick";
  ASSERT_TRUE(manager().ballRg);
  EXPECT_TRUE(manager().ballRg->isKinematic());

  // A deliberate miss, so the same letter is still to be scored when the next ball comes.
  field.Aim(manager().letterSpawned->position() + engine::Vec3{0, 3, 0});
  field.Release();
  harness.PointerDown(OpenField());  // while the ball flies
  // The press is held past the 1.5 s wait, so the release comes with a ball ready but belongs to a
  // press made without one.
  harness.RunFor(1.6);
  ASSERT_TRUE(manager().canThrow) << "the next ball";
  harness.PointerUp(OpenField());
  harness.RunFrames(2);
  EXPECT_TRUE(manager().canThrow) << "the press came before the ball";
  EXPECT_TRUE(manager().ballRg->isKinematic());
}

// --- Pause --------------------------------------------------------------------------------------

TEST_F(SoccerShootGameTest, PauseStopsTheBallInFlightAndTakesNoKicksUntilTheResume) {
  Play("ⲁⲃ");
  ASSERT_TRUE(field.WaitForBall());
  engine::Rigidbody& kicked = *manager().ballRg;
  field.Aim(manager().letterSpawned->position());
  field.Release();
  harness.RunFor(0.2);
  Pause(true);
  EXPECT_EQ(TimeScale(), 0);
  const engine::Vec3 frozen = kicked.transform().position();
  // Far longer than the rest of the flight and the wait for a new ball, so a timer or body that
  // ignored the pause would show.
  harness.RunFor(3);
  EXPECT_EQ(kicked.transform().position(), frozen);
  EXPECT_EQ(manager().currentCount, 0) << "no win behind the pause menu";
  EXPECT_FALSE(manager().canThrow) << "the respawn waits too";

  Pause(false);
  EXPECT_EQ(TimeScale(), 1);
  // The kick was aimed at the letter itself, so the resumed flight has to end in a score.
  ASSERT_TRUE(harness.RunUntil([] { return manager().currentCount == 1; }, 2));
  EXPECT_EQ(Collected(), std::vector<int>{1});
  ASSERT_TRUE(field.WaitForBall());
  Pause(true);
  harness.PointerDown(OpenField());
  harness.RunFrames(1);
  // Pressed on the field and released elsewhere with a ball waiting: the gesture would be a kick
  // in a running game.
  harness.PointerUp({640, 500});
  harness.RunFrames(1);
  EXPECT_FALSE(manager().lineVisuale->object().activeSelf());
  EXPECT_TRUE(manager().ballRg->isKinematic()) << "no kick while paused";
  Pause(false);
  EXPECT_TRUE(field.ScoreLetter()) << "kicks count again";
}

TEST_F(SoccerShootGameTest, AResumeAfterTheWinTakesNoMoreKicks) {
  Play("ⲁ");
  ASSERT_TRUE(field.ScoreLetter());
  ASSERT_FALSE(manager().isPlaying);
  // The resume must not set isPlaying again once the word is done.
  Pause(true);
  Pause(false);
  EXPECT_FALSE(manager().isPlaying);
  harness.RunFor(1.5);
  ASSERT_TRUE(manager().ballRg) << "a ball still comes back to the spot";
  // A fixed point in space, as the word has no letter left to aim at.
  field.Aim({0, 1, 6});
  field.Release();
  EXPECT_TRUE(manager().ballRg->isKinematic()) << "but it is not kicked";
  EXPECT_FALSE(manager().lineVisuale->object().activeSelf());
  // With the 1.5 s above this makes at least 3 s since the win, past the celebration, so the pause
  // in between has not lost the completion.
  harness.RunFor(1.5);
  EXPECT_TRUE(Completed());
}

TEST_F(SoccerShootGameTest, WithoutAControllerThereIsNoWordAndNoBall) {
  // Cleared before the load, so the game finds no controller from its first frame.
  GameController::Instance = nullptr;
  Load();
  // Twice the time a new ball takes, so one that came late would be seen.
  harness.RunFor(3);
  EXPECT_FALSE(manager().isPlaying);
  EXPECT_FALSE(manager().ballRg);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
