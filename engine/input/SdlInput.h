#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/math/Vec2.h"

union SDL_Event;

namespace engine {

class Input;

// Where the game's picture sits in the window. Window positions (as SDL reports mouse events:
// origin at the top left, y down) become engine screen positions (pixels of the reference
// space, origin at the bottom left, y up).
struct ScreenMapping {
  // Window units per reference pixel.
  float scale = 1;
  // Size of the letterbox bars on the left and at the bottom, in window units.
  Vec2 offset;
  Vec2 windowSize{1280, 720};

  // The reference space scaled to fit the window, centred, with bars where the shapes differ.
  static ScreenMapping Letterbox(Vec2 windowSize, Vec2 referenceSize);
  Vec2 ToScreen(Vec2 windowPosition) const;
};

// Turns SDL's mouse, touch and key events into engine input events. The left mouse button is
// pointer 0; each finger gets the smallest free pointer id from 1 while it is down. Mouse
// events that SDL makes up from touches (and touches made up from the mouse) are dropped, so
// one finger never counts twice.
class SdlInput {
 public:
  // Queues what `event` means on `input`; false when it is no input event.
  bool Handle(const SDL_Event& event, Input& input, const ScreenMapping& mapping);

 private:
  using FingerKey = std::pair<int64_t, int64_t>;

  int AssignPointer(FingerKey finger);
  int FindPointer(FingerKey finger) const;

  std::map<FingerKey, int> fingers_;
};

}  // namespace engine
