#pragma once

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/testing/World.h"
#include "game/trace/MouseDrawer.h"

namespace quillora::test {

// Colours the letter of a running Trace stage with a finger.
class TraceDriver {
 public:
  explicit TraceDriver(engine::testing::World& harness) : harness_(harness) {}

  // Where a texture coordinate of the letter shows on the screen.
  static engine::Vec2 ScreenOf(MouseDrawer& drawer, engine::Vec2 uv) {
    const engine::Vec2 size = drawer.compareTexure.sprite->worldSize();
    const engine::Vec3 flat{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0};
    const engine::Vec3 world =
        drawer.drawPlane->transform().TransformPoint(engine::Quat::Euler(90, 0, 180) * flat);
    const engine::Vec3 screen = drawer.mainCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // The input that colours the whole letter: one stroke over its screen rectangle, row by row
  // (rows 30 px apart, 10 px steps), lifted at the end.
  void SweepLetter(MouseDrawer& drawer) {
    const engine::Vec2 a = ScreenOf(drawer, {0, 0}), b = ScreenOf(drawer, {1, 1});
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    harness_.PointerDown({left, bottom});
    harness_.RunFrames(1);
    bool forward = true;
    for (float y = bottom; y <= top; y += 30, forward = !forward) {
      for (float step = 0; step <= right - left; step += 10) {
        harness_.PointerMove({forward ? left + step : right - step, y});
        harness_.RunFrames(1);
      }
    }
    harness_.PointerUp({left, top});
    harness_.RunFrames(1);
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
