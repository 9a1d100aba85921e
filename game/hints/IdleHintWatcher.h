#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames {
class LetterGame;
}

class SwipeHintImage;

// The gestures a scene can author for its watcher.
enum class IdleGesture {
  None,   // the stage's code says what to show
  Tap,    // the hand blinks on `target` (at its own place without one)
  Swipe,  // the hand slides from side to side, at its own height
  Drag,   // the hand moves from `target` to `dragTo`, again and again
};

void ReadField(engine::FieldReader& reader, IdleGesture& value);

// Nothing waits silently: when the child has done nothing useful for `idleSeconds`, the hint
// hand shows the gesture the stage is waiting for for `showSeconds`, then rests, and shows it
// again after each idle spell. One per scene, on the hint hand's object.
//
// Any press or held finger on the play area (not on the UI) is a useful action. A mini-game hooks
// in with its scene only: an authored `gesture` is watched for from the start, and the watching
// ends when the scene's letter game is won or lost. A stage whose gesture moves (the letter
// still to drag) or that waits only now and then says so from code: WatchFor, StopWatching.
// Game time, so a mini-game paused by its time scale holds it; the controller's pause event
// hides the hand and the quiet time starts again on resume.
class IdleHintWatcher : public engine::Behaviour {
 public:
  // Shows the gesture on the hand; called again for each idle spell, so it may pick a fresh
  // target every time.
  using Gesture = std::function<void(SwipeHintImage& hand)>;

  static inline engine::Ref<IdleHintWatcher> instance;

  float idleSeconds = 5;
  float showSeconds = 4.5f;
  // The hand it drives; the one on the same object when unset.
  engine::Ref<SwipeHintImage> hand;
  IdleGesture gesture = IdleGesture::None;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> dragTo;
  // Watch the authored gesture from the start (off for a game that waits only now and then).
  bool watchAtStart = true;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // The scene's watcher, if it has one, waits for this gesture from now on (the authored one
  // without an argument); with `showNow` the hand shows it at once, as a game's first hint.
  static void WatchFor(Gesture gesture, bool showNow = false);
  static void WatchFor();
  // Nothing to wait for (the stage is busy, or over).
  static void StopWatching();

  void Watch(Gesture gesture, bool showNow);
  void Stop();
  bool watching() const { return static_cast<bool>(gesture_); }
  bool showing() const { return showing_; }
  // How many times the hand has shown a gesture.
  int cuesShown() const { return cues_; }

 private:
  void GameController_OnGamePause(bool pause);
  Gesture Authored() const;
  bool TouchedPlayArea() const;
  void Show();
  // The child did something useful: the hand goes and the quiet time starts again.
  void Useful();
  void HideHand();

  Gesture gesture_;
  engine::Ref<com::Orblin::Verdanta::MiniGames::LetterGame> game_;
  // Where the scene put the hand: the place of a tap without a target, the height of a swipe.
  engine::Vec2 home_;
  bool paused_ = false;
  bool showing_ = false;
  bool ending_ = false;
  double quiet_ = 0;
  int cues_ = 0;
};
