/*
 * Translates SDL events into InputEvent values and queues them on the Input passed in. Handle
 * filters each event, converts its position through the ScreenMapping and queues at most one
 * result. The state kept between calls is fingers_, which ties an SDL touch and finger pair to a
 * pointer id: a finger going down adds the entry, motion looks it up and lifting removes it, so
 * the same SdlInput has to see a touch from start to end.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

InputEvent PointerEvent(Kind kind, int pointer, Vec2 position) {
  InputEvent result;
  result.kind = kind;
  result.pointer = pointer;
  result.position = position;
  return result;
}

InputEvent KeyEvent(Kind kind, SDL_Keycode key) {
  InputEvent result;
  result.kind = kind;
  result.key = static_cast<int>(key);
  return result;
}

}  // namespace

// The smaller of the two ratios is used so that the whole reference space fits. A 1920x1200 window
// with a 1280x720 reference gives min(1.5, 1.67) = 1.5 and an offset of (0, 60), half the 120
// units left over in height.
ScreenMapping ScreenMapping::Letterbox(Vec2 windowSize, Vec2 referenceSize) {
  ScreenMapping mapping;
  mapping.windowSize = windowSize;
  // Avoids dividing by zero below; the scale stays 1.
  if (referenceSize.x <= 0 || referenceSize.y <= 0) return mapping;
  mapping.scale = std::min(windowSize.x / referenceSize.x, windowSize.y / referenceSize.y);
  mapping.offset = (windowSize - referenceSize * mapping.scale) * 0.5f;
  return mapping;
}

Vec2 ScreenMapping::ToScreen(Vec2 windowPosition) const {
  // A window of zero width or height makes Letterbox produce scale 0, which must not be divided
  // by.
  const float s = scale > 0 ? scale : 1;
  // Taking y from the window height flips the axis before the bottom bar is removed. In the
  // 1920x1200 example, (960, 600) becomes (960 / 1.5, (1200 - 600 - 60) / 1.5) = (640, 360).
  // Points over the bars are not clamped and land outside the reference space.
  return Vec2((windowPosition.x - offset.x) / s, (windowSize.y - windowPosition.y - offset.y) / s);
}

bool SdlInput::Handle(const SDL_Event& event, Input& input, const ScreenMapping& mapping) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      // Dropped events still return true, since they are input events even though nothing is
      // queued.
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return true;
      const Vec2 at =
          mapping.ToScreen(Vec2(static_cast<float>(button.x), static_cast<float>(button.y)));
      input.Queue(PointerEvent(
          event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0, at));
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      if (motion.which == SDL_TOUCH_MOUSEID) return true;
      input.Queue(PointerEvent(
          Kind::PointerMove, 0,
          mapping.ToScreen(Vec2(static_cast<float>(motion.x), static_cast<float>(motion.y)))));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      if (finger.touchId == SDL_MOUSE_TOUCHID) return true;
      const FingerKey key{finger.touchId, finger.fingerId};
      // SDL gives finger positions as fractions of the window from 0 to 1, so they are scaled to
      // window units first.
      const Vec2 at = mapping.ToScreen(Vec2(finger.x, finger.y) * mapping.windowSize);
      if (event.type == SDL_FINGERDOWN) {
        // A repeated down for a finger already in the map is ignored, so its pointer id cannot
        // change mid-touch.
        if (FindPointer(key) < 0)
          input.Queue(PointerEvent(Kind::PointerDown, AssignPointer(key), at));
        return true;
      }
      const int pointer = FindPointer(key);
      // Motion or release of a finger whose press was not seen here has no pointer to report.
      if (pointer < 0) return true;
      if (event.type == SDL_FINGERMOTION) {
        input.Queue(PointerEvent(Kind::PointerMove, pointer, at));
      } else {
        input.Queue(PointerEvent(Kind::PointerUp, pointer, at));
        // Erasing the entry frees the id for the next finger, so it has to follow the lookup
        // above.
        fingers_.erase(key);
      }
      return true;
    }
    case SDL_KEYDOWN:
      // Held keys repeat; the engine reports a key down once per press.
      if (!event.key.repeat) input.Queue(KeyEvent(Kind::KeyDown, event.key.keysym.sym));
      return true;
    case SDL_KEYUP:
      input.Queue(KeyEvent(Kind::KeyUp, event.key.keysym.sym));
      return true;
    default:
      return false;
  }
}

// Tries ids upwards from 1, as 0 belongs to the mouse: with 1 and 3 taken, the new finger gets 2.
// The finger must not be in the map yet, because emplace would keep the old entry while this
// returned a different id.
int SdlInput::AssignPointer(FingerKey finger) {
  int pointer = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [pointer](const auto& entry) { return entry.second == pointer; }))
    ++pointer;
  fingers_.emplace(finger, pointer);
  return pointer;
}

int SdlInput::FindPointer(FingerKey finger) const {
  auto it = fingers_.find(finger);
  return it == fingers_.end() ? -1 : it->second;
}

}  // namespace engine
