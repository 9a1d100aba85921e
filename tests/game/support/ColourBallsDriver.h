#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/World.h"

namespace quillora::test {

// Scores the colour balls by hand: every ball floats where it is, and a ball put into the net
// is scored and taken away.
class ColourBallsDriver {
 public:
  explicit ColourBallsDriver(engine::testing::World& harness) : harness_(harness) {}

  engine::Object* net() { return harness_.world().Find("Net"); }

  // Every ball and template of a ball floats where it is, so only what the driver moves scores.
  void HoldTheBalls() {
    for (auto* body : harness_.world().FindObjectsOfType<engine::Rigidbody2D>(true)) {
      body->SetGravityScale(0);
      body->SetVelocity({0, 0});
    }
  }

  // Puts `ball` at `at` and runs until it is scored; false when it is still there after
  // `seconds`.
  bool Score(engine::Object& ball, engine::Vec3 at, double seconds) {
    const engine::Ref<engine::Object> watched = &ball;
    ball.transform().SetPosition(at);
    return harness_.RunUntil([&] { return !watched; }, seconds);
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
