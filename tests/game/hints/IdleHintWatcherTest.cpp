/*
 * Checks when the idle hand appears and when it leaves, by stepping time around the five-second
 * quiet spell. A test makes the hand and its watcher on a small canvas, hands over a gesture with
 * WatchFor or sets one in the watcher's fields, and then lets time pass, taps or broadcasts a
 * pause. The gesture given to WatchFor counts its own calls and starts the hand's blink.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/hints/IdleHintWatcher.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/LetterGame.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;

// A letter game that can be ended from the test.
class EndingGame : public com::Orblin::Verdanta::MiniGames::LetterGame {
 public:
  using LetterGame::Lose;
};

class IdleHintWatcherTest : public ::testing::Test {
 protected:
  IdleHintWatcherTest() {
    engine::UiSystem::Install(world());
    canvas = &world().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object& button = world().CreateObject("Pause Button", &canvas->transform());
    auto& rect = button.AddComponent<engine::RectTransform>();
    // Anchored to the top left corner: 60 in and 60 down on a 720 high screen puts the centre at
    // (60, 660), where a test taps it.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {60, -60};
    rect.sizeDelta = {100, 100};
    button.AddComponent<engine::Image>().raycastTarget = true;
  }
  // The instances are static, so a pointer left in them would reach the next test, whose own hand
  // would then count as a second one.
  ~IdleHintWatcherTest() override {
    IdleHintWatcher::instance = nullptr;
    SwipeHintImage::instance = nullptr;
  }

  // The hand and its watcher, as the HintHand prefab makes them.
  IdleHintWatcher& MakeWatcher(IdleGesture gesture = IdleGesture::None,
                               engine::Transform* target = nullptr) {
    engine::Object& holder = world().CreateObject("Hint Hand", &canvas->transform());
    holder.AddComponent<engine::RectTransform>().sizeDelta = {128, 128};
    holder.AddComponent<engine::CanvasGroup>();
    hand = &holder.AddComponent<SwipeHintImage>();
    engine::Object& picture = world().CreateObject("Hand", &holder.transform());
    picture.AddComponent<engine::RectTransform>();
    hand->targetImgRect = &picture.AddComponent<engine::Image>();
    // The hand is drawn over the game, so it must not catch touches meant for what lies below.
    hand->targetImgRect->raycastTarget = false;
    picture.SetActive(false);
    IdleHintWatcher& watcher = holder.AddComponent<IdleHintWatcher>();
    // Set after the component is added but before its first frame, which RunFrames then runs.
    watcher.gesture = gesture;
    watcher.target = target;
    harness.RunFrames(1);
    return watcher;
  }

  // Counts the cues and shows each as the hand's blink on the spot.
  IdleHintWatcher::Gesture Counted() {
    return [this](SwipeHintImage& shown) {
      ++cues;
      shown.FlashHand(3);
    };
  }

  bool handShown() const { return hand->targetImgRect->object().activeSelf(); }
  engine::World& world() { return harness.world(); }

  static engine::testing::World::Options Options() {
    engine::testing::World::Options options;
    // Gives whole frames on both sides of the five-second mark: 4.9 s is 98 of them and 5.1 s is
    // 102.
    options.frameStep = 0.05;
    return options;
  }
  engine::testing::World harness{Options()};
  engine::Object* canvas = nullptr;
  SwipeHintImage* hand = nullptr;
  int cues = 0;
};

TEST_F(IdleHintWatcherTest, TheHandComesAfterAQuietSpellRestsAndComesAgainAfterEachOne) {
  IdleHintWatcher& watcher = MakeWatcher();
  IdleHintWatcher::WatchFor(Counted());
  harness.RunFor(4.9);
  EXPECT_EQ(cues, 0);
  EXPECT_FALSE(handShown());
  harness.RunFor(0.2);
  EXPECT_EQ(cues, 1);
  EXPECT_TRUE(handShown());
  harness.RunFor(4.5 + 0.6 + 0.1);
  EXPECT_FALSE(watcher.showing()) << "the hand rests after showing the gesture";
  EXPECT_FALSE(handShown());
  harness.RunFor(5);
  EXPECT_EQ(cues, 2) << "and comes back after the next quiet spell";

  IdleHintWatcher::StopWatching();
  EXPECT_FALSE(handShown());
  // Four quiet spells long, so a watcher still counting would have shown the hand again.
  harness.RunFor(20);
  EXPECT_EQ(cues, 2) << "nothing to wait for, no hand";
}

TEST_F(IdleHintWatcherTest, ATouchOnThePlayAreaIsUsefulATouchOnTheUiIsNot) {
  MakeWatcher();
  IdleHintWatcher::WatchFor(Counted());
  harness.RunFor(4);
  harness.Tap({640, 360});
  harness.RunFor(4);
  // Eight seconds have passed in all, but only four since the tap.
  EXPECT_EQ(cues, 0) << "the quiet time started again at the tap";
  harness.Tap({60, 660});  // the pause button, in screen points from the bottom left
  // That makes 5.2 s since the tap on the play area, so the cue comes only if the button tap left
  // the count alone.
  harness.RunFor(1.2);
  EXPECT_EQ(cues, 1);

  harness.PointerDown({640, 360});
  harness.RunFrames(2);
  EXPECT_FALSE(handShown()) << "the child's move sends the hand away";
  harness.RunFor(8);
  EXPECT_EQ(cues, 1) << "a finger held on the game is a move going on";
  harness.PointerUp({640, 360});
  harness.RunFor(5.1);
  EXPECT_EQ(cues, 2) << "the quiet time counts from the lift";
}

TEST_F(IdleHintWatcherTest, APauseHidesTheHandAndTheQuietTimeStartsAgainOnResume) {
  MakeWatcher();
  IdleHintWatcher::WatchFor(Counted());
  harness.RunFor(5.1);
  ASSERT_TRUE(handShown());
  GameController::OnGamePause.Invoke(true);
  harness.RunFrames(1);
  EXPECT_FALSE(handShown());
  harness.RunFor(30);
  EXPECT_EQ(cues, 1);
  GameController::OnGamePause.Invoke(false);
  // Falls just short of five seconds from the resume, so time counted before or during the pause
  // would bring the cue too early.
  harness.RunFor(4.9);
  EXPECT_EQ(cues, 1);
  harness.RunFor(0.2);
  EXPECT_EQ(cues, 2);
}

// A mini-game hooks in by its scene alone: the authored tap is watched for from the start and
// the watching ends with the game.
TEST_F(IdleHintWatcherTest, AnAuthoredTapBlinksOnItsTargetUntilTheGameIsOver) {
  engine::Object& goal = world().CreateObject("Goal", &canvas->transform());
  auto& spot = goal.AddComponent<engine::RectTransform>();
  spot.anchoredPosition = {300, -200};
  spot.sizeDelta = {50, 50};
  EndingGame& game = world().CreateObject("Game").AddComponent<EndingGame>();
  // No WatchFor call follows: the gesture and target fields are enough to start the watching. Cues
  // are read from the watcher here, since the fixture's counter moves only in Counted.
  IdleHintWatcher& watcher = MakeWatcher(IdleGesture::Tap, &goal.transform());
  harness.RunFor(5.1);
  ASSERT_EQ(watcher.cuesShown(), 1);
  EXPECT_TRUE(handShown());
  const engine::Vec2 at = hand->myrect->screenPosition();
  const engine::Vec2 want = spot.screenPosition();
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);

  game.Lose();
  harness.RunFrames(1);
  EXPECT_FALSE(watcher.watching());
  EXPECT_FALSE(handShown());
  harness.RunFor(20);
  EXPECT_EQ(watcher.cuesShown(), 1);
}

TEST_F(IdleHintWatcherTest, AGestureCanShowAtOnceAsAGamesFirstHint) {
  MakeWatcher();
  // No frame runs between this call and the checks, so the gesture has to be called inside
  // WatchFor.
  IdleHintWatcher::WatchFor(Counted(), true);
  EXPECT_EQ(cues, 1);
  EXPECT_TRUE(handShown());
}

}  // namespace
