#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputRecording.h"
#include "engine/math/Random.h"

namespace monkey {

// A seeded stream of everything a child, or a cat on the tablet, can do to the screen: taps and
// drags, several fingers at once, cancelled touches, fingers off the screen and at absurd
// positions, lifts without presses, resting palms, keys, and pauses. The same seed gives the
// same stream.
class MonkeyStream {
 public:
  MonkeyStream(uint64_t seed, engine::InputRecording& recording);

  // Appends gestures from frame `from` until frame `to`.
  void Play(int64_t from, int64_t to);

 private:
  void Tap();
  void Drag();
  void Fingers();
  void Cancel();
  void Unbalanced();
  void Keys();
  void Pause();
  void Lift();

  engine::Vec2 OnScreen();
  // Off the screen by up to a few screens, or at magnitudes no screen has.
  engine::Vec2 Wild();
  engine::Vec2 Anywhere();
  int Finger();
  void Add(int64_t frame, engine::InputEvent::Kind kind, int pointer, engine::Vec2 at, int key = 0);

  struct Held {
    int64_t until;
    int pointer;
    engine::Vec2 at;
  };

  engine::Random random_;
  engine::InputRecording& recording_;
  int64_t frame_ = 0;
  std::vector<Held> held_;
};

}  // namespace monkey
