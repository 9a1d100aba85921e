/*
 * Shows a hand demonstrating a gesture when the player has left the play area untouched for a
 * while. Watch stores the gesture as a callable, OnUpdate adds up quiet time, Show runs the
 * callable on the hand, and HideHand takes it away on a touch, a pause or the end of its showing.
 * The static functions forward to the one registered instance and do nothing without it. An empty
 * gesture_ means that nothing is being watched, and quiet_ measures first the idle wait and then
 * how long the hand has been up.
 */
#include "game/hints/IdleHintWatcher.h"

#include <string>
#include <utility>

#include "engine/core/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/LetterGame.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;
using com::Orblin::Verdanta::MiniGames::LetterGame;

// A looping swipe finishes its round with a fade of this long once told to end.
constexpr double kFadeOut = 0.6;
constexpr int kTapBlinks = 3;

}  // namespace

void ReadField(engine::FieldReader& reader, IdleGesture& value) {
  std::string name;
  reader.Read(name);
  if (name == "None") {
    value = IdleGesture::None;
  } else if (name == "Tap") {
    value = IdleGesture::Tap;
  } else if (name == "Swipe") {
    value = IdleGesture::Swipe;
  } else if (name == "Drag") {
    value = IdleGesture::Drag;
  } else {
    reader.Fail("unknown gesture '" + name + "' (None, Tap, Swipe, Drag)");
  }
}

// The first watcher created becomes the instance, and later ones do not replace it while it
// exists. The resting position is recorded here for Authored to use.
void IdleHintWatcher::OnCreate() {
  if (!instance) instance = this;
  if (!hand) hand = GetComponent<SwipeHintImage>();
  if (const auto* rect = GetComponent<engine::RectTransform>()) home_ = rect->anchoredPosition;
}

void IdleHintWatcher::OnStart() {
  for (LetterGame* game : world().FindObjectsOfType<LetterGame>()) {
    // Other scenes may be loaded too, so only a game from this object's own scene counts.
    if (&game->object().scene() == &object().scene()) game_ = game;
  }
  // A gesture already set through WatchFor before this start is not overwritten by the authored
  // one.
  if (watchAtStart && gesture != IdleGesture::None && !gesture_) Watch(Authored(), false);
}

void IdleHintWatcher::OnEnable() {
  GameController::OnGamePause.Add(this, &IdleHintWatcher::GameController_OnGamePause);
}

void IdleHintWatcher::OnDisable() {
  GameController::OnGamePause.Remove(this, &IdleHintWatcher::GameController_OnGamePause);
}

void IdleHintWatcher::WatchFor(Gesture gesture, bool showNow) {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Watch(std::move(gesture), showNow);
}

void IdleHintWatcher::WatchFor() {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Watch(watcher->Authored(), false);
}

void IdleHintWatcher::StopWatching() {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Stop();
}

// The old hand is hidden before its gesture is replaced. Passing an empty gesture leaves the
// watcher idle.
void IdleHintWatcher::Watch(Gesture gesture, bool showNow) {
  HideHand();
  gesture_ = std::move(gesture);
  quiet_ = 0;
  if (showNow && gesture_ && hand) Show();
}

// Restarts the idle wait but keeps the gesture, unlike Stop, which drops it.
void IdleHintWatcher::Useful() {
  HideHand();
  quiet_ = 0;
}

void IdleHintWatcher::Stop() {
  HideHand();
  gesture_ = nullptr;
}

// A hand going on under the pause menu or the hint panel would point at a game that stands
// still; the quiet time starts again on resume.
void IdleHintWatcher::GameController_OnGamePause(bool pause) {
  paused_ = pause;
  HideHand();
  quiet_ = 0;
}

// The callables capture copies of target, dragTo and home_, so later changes to those fields
// affect only the next call of Authored.
IdleHintWatcher::Gesture IdleHintWatcher::Authored() const {
  switch (gesture) {
    case IdleGesture::None:
      return nullptr;
    case IdleGesture::Tap:
      return [point = target, home = home_](SwipeHintImage& hand) {
        if (!point) {
          hand.FlashHand(kTapBlinks);
          if (hand.myrect) hand.myrect->SetAnchoredPosition(home);
        } else if (auto* rect = point->object().GetComponent<engine::RectTransform>()) {
          hand.ChangeHandPos(*rect, kTapBlinks);
        } else {
          hand.ChangeHandPos(point->position(), kTapBlinks);
        }
      };
    case IdleGesture::Swipe:
      // Only the height of the resting place is passed on.
      return [home = home_](SwipeHintImage& hand) { hand.SwipeLeftRight(home.y); };
    case IdleGesture::Drag:
      return [from = target, to = dragTo](SwipeHintImage& hand) {
        hand.SwipeFromToTransform(from, to);
      };
  }
  return nullptr;
}

// Taps on the UI (the pause and hint buttons) are no move in the game.
bool IdleHintWatcher::TouchedPlayArea() const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !(input->pointerDown() || input->pointerHeld())) return false;
  engine::UiSystem* ui = world().FindService<engine::UiSystem>();
  // Without a UI system, a touch anywhere counts as play.
  return !ui || !ui->Raycast(input->pointerPosition());
}

void IdleHintWatcher::OnUpdate() {
  // Tested before the early return below, so a finished game ends the watch even while paused.
  if (game_ && game_->over() && gesture_) Stop();
  if (!gesture_ || paused_ || !hand) return;
  if (TouchedPlayArea()) {
    Useful();
    return;
  }
  quiet_ += world().clock().deltaTime();
  if (!showing_) {
    if (quiet_ >= idleSeconds) Show();
    return;
  }
  // With showSeconds at 3, the hand is told to end at 3 s and removed at 3.6 s, after which a full
  // idleSeconds must pass again. The ending_ flag makes the call happen once per showing.
  if (!ending_ && quiet_ >= showSeconds) {
    ending_ = true;
    hand->EndMovment();
  }
  if (quiet_ >= showSeconds + kFadeOut) {
    HideHand();
    quiet_ = 0;
  }
}

// Callers make sure that both gesture_ and hand are set. Resetting quiet_ starts the count of the
// showing time.
void IdleHintWatcher::Show() {
  showing_ = true;
  ending_ = false;
  quiet_ = 0;
  ++cues_;
  gesture_(*hand);
}

void IdleHintWatcher::HideHand() {
  // Callers can hide freely, as StopHand is reached only when a hand is up.
  if (!showing_) return;
  showing_ = false;
  if (hand) hand->StopHand();
}
