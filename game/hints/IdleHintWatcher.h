#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

class SwipeHintImage;

// Nothing waits silently: when the child has done nothing useful for `idleSeconds`, the hint
// hand shows the gesture the stage is waiting for (a tap, a hold, a drag, a swipe) for
// `showSeconds`, then rests, and shows it again after each idle spell. A stage says what it
// waits for (WatchFor), each useful action (ChildActed), and when it waits for nothing
// (StopWatching). One per scene, on the hint hand's object. Game time, so a mini-game paused
// by its time scale holds it; a stage paused through the controller's pause event holds it too.
class IdleHintWatcher : public engine::Behaviour {
 public:
  // Shows the gesture on the hand; called again for each idle spell, so it may pick a fresh
  // target every time (the letter still to drag, the hat under the finger's reach).
  using Gesture = std::function<void(SwipeHintImage& hand)>;

  static inline engine::Ref<IdleHintWatcher> instance;

  float idleSeconds = 5;
  float showSeconds = 4.5f;
  // The hand it drives; the one on the same object when unset.
  engine::Ref<SwipeHintImage> hand;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The scene's watcher, if it has one, waits for this gesture from now on.
  static void WatchFor(Gesture gesture);
  // The child did something useful: the hand goes and the quiet time starts again.
  static void ChildActed();
  // Nothing to wait for (the stage is busy, or over).
  static void StopWatching();

  void Watch(Gesture gesture);
  void Useful();
  void Stop();
  bool watching() const { return static_cast<bool>(gesture_); }
  bool showing() const { return showing_; }
  // How many times the hand has shown a gesture.
  int cuesShown() const { return cues_; }

 private:
  void GameController_OnGamePause(bool pause);
  void Show();
  void HideHand();

  Gesture gesture_;
  bool paused_ = false;
  bool showing_ = false;
  bool ending_ = false;
  double quiet_ = 0;
  int cues_ = 0;
};
