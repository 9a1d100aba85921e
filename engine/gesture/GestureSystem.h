#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/gesture/Finger.h"
#include "engine/math/Vec2.h"

namespace engine {

class World;

// The fingers on the screen, kept up to date at the start of each frame after the input: ids,
// positions now, last frame and at the start, and whether each went down over the UI (asked of
// the pointer-over-UI test once, when it goes down).
class GestureSystem {
 public:
  using PointerOverUi = std::function<bool(Vec2 screen)>;

  static GestureSystem& Install(World& world);
  explicit GestureSystem(World& world) : world_(world) {}

  // Without a test nothing counts as over the UI.
  void SetPointerOverUi(PointerOverUi test) { overUi_ = std::move(test); }

  const std::vector<Finger>& fingers() const { return fingers_; }
  std::vector<Finger> Fingers(const FingerFilter& filter) const;
  // The centre of the fingers now and last frame; (0, 0) for none.
  static Vec2 ScreenCenter(const std::vector<Finger>& fingers);
  static Vec2 LastScreenCenter(const std::vector<Finger>& fingers);
  // How far their centre moved since last frame.
  static Vec2 ScreenDelta(const std::vector<Finger>& fingers) {
    return ScreenCenter(fingers) - LastScreenCenter(fingers);
  }

  // Reads the frame's touches; the Input phase calls this.
  void Update();

 private:
  World& world_;
  PointerOverUi overUi_;
  std::map<int, bool> startedOverUi_;
  std::vector<Finger> fingers_;
};

}  // namespace engine
