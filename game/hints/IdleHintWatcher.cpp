#include "game/hints/IdleHintWatcher.h"

#include <utility>

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/hints/SwipeHintImage.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;

// A looping swipe finishes its round with a fade of this long once told to end.
constexpr double kFadeOut = 0.6;

}  // namespace

void IdleHintWatcher::OnCreate() {
  if (!instance) instance = this;
  if (!hand) hand = GetComponent<SwipeHintImage>();
}

void IdleHintWatcher::OnEnable() {
  GameController::OnGamePause.Add(this, &IdleHintWatcher::GameController_OnGamePause);
}

void IdleHintWatcher::OnDisable() {
  GameController::OnGamePause.Remove(this, &IdleHintWatcher::GameController_OnGamePause);
}

void IdleHintWatcher::WatchFor(Gesture gesture) {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Watch(std::move(gesture));
}

void IdleHintWatcher::ChildActed() {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Useful();
}

void IdleHintWatcher::StopWatching() {
  if (IdleHintWatcher* watcher = instance.get()) watcher->Stop();
}

void IdleHintWatcher::Watch(Gesture gesture) {
  HideHand();
  gesture_ = std::move(gesture);
  quiet_ = 0;
}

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

void IdleHintWatcher::OnUpdate() {
  if (!gesture_ || paused_ || !hand) return;
  quiet_ += world().clock().deltaTime();
  if (!showing_) {
    if (quiet_ >= idleSeconds) Show();
    return;
  }
  if (!ending_ && quiet_ >= showSeconds) {
    ending_ = true;
    hand->EndMovment();
  }
  if (quiet_ >= showSeconds + kFadeOut) {
    HideHand();
    quiet_ = 0;
  }
}

void IdleHintWatcher::Show() {
  showing_ = true;
  ending_ = false;
  quiet_ = 0;
  ++cues_;
  gesture_(*hand);
}

void IdleHintWatcher::HideHand() {
  if (!showing_) return;
  showing_ = false;
  if (hand) hand->StopHand();
}
