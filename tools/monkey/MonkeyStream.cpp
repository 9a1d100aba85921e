#include "MonkeyStream.h"

#include <algorithm>
#include <array>
#include <vector>

namespace monkey {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr float kWidth = 1280;
constexpr float kHeight = 720;

// Backspace, return, escape, space, digits, the arrows and the Android back key, then any.
constexpr std::array<int, 10> kKeys = {8,  13,         27,         32,         48,
                                       57, 1073741903, 1073741904, 1073742094, 0};

}  // namespace

MonkeyStream::MonkeyStream(uint64_t seed, engine::InputRecording& recording)
    : random_(seed), recording_(recording) {}

void MonkeyStream::Play(int64_t from, int64_t to) {
  frame_ = from;
  while (frame_ < to) {
    Lift();
    const int roll = random_.Range(0, 100);
    if (roll < 45) {
      Tap();
    } else if (roll < 60) {
      Drag();
    } else if (roll < 70) {
      Fingers();
    } else if (roll < 76) {
      Cancel();
    } else if (roll < 84) {
      Unbalanced();
    } else if (roll < 92) {
      Keys();
    } else {
      Pause();
    }
    frame_ += random_.Range(0, 4);
  }
  for (Held& palm : held_) palm.until = frame_;
  Lift();
}

// Palms whose time is up are lifted: a real finger always leaves the screen in the end.
void MonkeyStream::Lift() {
  std::erase_if(held_, [&](const Held& palm) {
    if (palm.until > frame_) return false;
    Add(frame_, Kind::PointerUp, palm.pointer, palm.at);
    return true;
  });
}

void MonkeyStream::Tap() {
  const engine::Vec2 at = random_.Range(0, 10) == 0 ? Wild() : OnScreen();
  const int pointer = random_.Range(0, 3) == 0 ? Finger() : 0;
  Add(frame_, Kind::PointerDown, pointer, at);
  frame_ += random_.Range(0, 12);
  Add(frame_, Kind::PointerUp, pointer, at);
}

void MonkeyStream::Drag() {
  const engine::Vec2 from = random_.Range(0, 8) == 0 ? Anywhere() : OnScreen();
  const engine::Vec2 to = random_.Range(0, 8) == 0 ? Anywhere() : OnScreen();
  const int pointer = random_.Range(0, 2) == 0 ? Finger() : 0;
  const int steps = random_.Range(1, 25);
  Add(frame_, Kind::PointerDown, pointer, from);
  for (int i = 1; i <= steps; ++i) {
    frame_ += random_.Range(0, 2);
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // Weighted, not from + (to - from) * t: the difference of two absurd positions overflows.
    Add(frame_, Kind::PointerMove, pointer, from * (1 - t) + to * t);
  }
  Add(frame_, Kind::PointerUp, pointer, to);
}

// Several fingers down together, moving, lifted or cancelled in any order.
void MonkeyStream::Fingers() {
  std::vector<int> fingers;
  std::vector<engine::Vec2> at;
  for (int i = random_.Range(2, 6); i > 0; --i) {
    fingers.push_back(Finger());
    at.push_back(OnScreen());
    Add(frame_, Kind::PointerDown, fingers.back(), at.back());
    frame_ += random_.Range(0, 2);
  }
  for (int step = random_.Range(0, 20); step > 0; --step) {
    const size_t i = static_cast<size_t>(random_.Range(0, static_cast<int>(fingers.size())));
    at[i] = at[i] + random_.InsideUnitCircle() * 80.0f;
    Add(frame_, Kind::PointerMove, fingers[i], at[i]);
    frame_ += random_.Range(0, 2);
  }
  while (!fingers.empty()) {
    const size_t i = static_cast<size_t>(random_.Range(0, static_cast<int>(fingers.size())));
    Add(frame_, random_.Range(0, 4) == 0 ? Kind::PointerCancel : Kind::PointerUp, fingers[i],
        at[i]);
    fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
    at.erase(at.begin() + static_cast<std::ptrdiff_t>(i));
    frame_ += random_.Range(0, 3);
  }
}

void MonkeyStream::Cancel() {
  const int pointer = random_.Range(0, 2) == 0 ? Finger() : 0;
  engine::Vec2 at = OnScreen();
  Add(frame_, Kind::PointerDown, pointer, at);
  for (int i = random_.Range(0, 10); i > 0; --i) {
    frame_ += 1;
    at = at + random_.InsideUnitCircle() * 40.0f;
    Add(frame_, Kind::PointerMove, pointer, at);
  }
  Add(frame_, Kind::PointerCancel, pointer, at);
}

// What a platform should never send, and sometimes does: moves and lifts of fingers that are
// not down, at ids far from the usual ones; and a palm resting on the screen for seconds while
// other fingers play.
void MonkeyStream::Unbalanced() {
  const int pointer = random_.Range(0, 4) == 0 ? 2147483647 : Finger();
  const int kind = random_.Range(0, 4);
  if (kind == 3) {
    const engine::Vec2 at = Anywhere();
    Add(frame_, Kind::PointerDown, pointer, at);
    held_.push_back({frame_ + random_.Range(60, 600), pointer, at});
    return;
  }
  const std::array<Kind, 3> kinds = {Kind::PointerMove, Kind::PointerUp, Kind::PointerCancel};
  Add(frame_, kinds[static_cast<size_t>(kind)], pointer, Anywhere());
}

void MonkeyStream::Keys() {
  const int key = kKeys[static_cast<size_t>(random_.Range(0, static_cast<int>(kKeys.size())))];
  const int code = key != 0 ? key : random_.Range(-1000, 2000000000);
  Add(frame_, Kind::KeyDown, 0, {}, code);
  frame_ += random_.Range(0, 30);
  if (random_.Range(0, 6) != 0) Add(frame_, Kind::KeyUp, 0, {}, code);
}

// Long enough now and then for timers, celebrations and scene loads to finish.
void MonkeyStream::Pause() {
  frame_ += random_.Range(0, 4) == 0 ? random_.Range(60, 400) : random_.Range(5, 60);
}

engine::Vec2 MonkeyStream::OnScreen() {
  return {random_.Range(0.0f, kWidth), random_.Range(0.0f, kHeight)};
}

engine::Vec2 MonkeyStream::Wild() {
  if (random_.Range(0, 3) == 0) {
    constexpr std::array<float, 6> kAbsurd = {1e30f, -1e30f, 3.4e38f, -3.4e38f, 1e-38f, 0};
    return {kAbsurd[static_cast<size_t>(random_.Range(0, static_cast<int>(kAbsurd.size())))],
            kAbsurd[static_cast<size_t>(random_.Range(0, static_cast<int>(kAbsurd.size())))]};
  }
  return {random_.Range(-3 * kWidth, 4 * kWidth), random_.Range(-3 * kHeight, 4 * kHeight)};
}

engine::Vec2 MonkeyStream::Anywhere() {
  return random_.Range(0, 2) == 0 ? OnScreen() : Wild();
}

int MonkeyStream::Finger() {
  return random_.Range(1, 11);
}

void MonkeyStream::Add(int64_t frame, Kind kind, int pointer, engine::Vec2 at, int key) {
  engine::InputEvent event;
  event.kind = kind;
  event.pointer = pointer;
  event.position = at;
  event.key = key;
  recording_.Add({frame, event});
}

}  // namespace monkey
