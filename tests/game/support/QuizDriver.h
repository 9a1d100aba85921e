#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuestionBlockController.h"
#include "game/quiz/QuizManager.h"

namespace quillora::test {

// Steers the boat of a running Quiz stage with a held finger, as a child would.
class QuizDriver {
 public:
  using QuizManager = com::Orblin::Verdanta::Quiz::QuizManager;
  using BoatController = com::Orblin::Verdanta::Quiz::BoatController;
  using GateController = com::Orblin::Verdanta::Quiz::GateController;

  explicit QuizDriver(engine::testing::World& harness) : harness_(harness) {}

  void Hold() { harness_.PointerDown(finger_); }
  void Release() { harness_.PointerUp(finger_); }

  // Holds the finger (see Hold) through the gate of the block being answered that answers `key`.
  void SailThrough(QuizManager& quiz, int key) {
    const int question = quiz.currentQuestion;
    const auto& block = *quiz.questionBlockControllers.at(question);
    for (GateController* gate : block.object().GetComponentsInChildren<GateController>())
      if (gate->key == key) SteerTo(*quiz.boatController, gate->transform().position().x);
    ASSERT_TRUE(harness_.RunUntil([&] { return quiz.currentQuestion > question; }, 15.0))
        << "the boat never passed a gate of block " << question;
  }

  // Moves the held finger sideways, a little each frame, until the boat is level with `x`.
  void SteerTo(const BoatController& boat, float x) {
    for (int frame = 0; frame < 120; ++frame) {
      if (std::abs(boat.transform().position().x - x) < 0.05f) return;
      const float wanted = ScreenX(boat, x) - ScreenX(boat, boat.transform().position().x);
      finger_.x += std::clamp(wanted, -12.0f, 12.0f);
      harness_.PointerMove(finger_);
      harness_.RunFrames(1);
    }
    ADD_FAILURE() << "the boat did not reach x = " << x;
  }

 private:
  // The screen x of a world point level with the boat.
  float ScreenX(const BoatController& boat, float worldX) {
    engine::Vec3 point = boat.transform().position();
    point.x = worldX;
    return engine::Camera::Main(harness_.world())->WorldToScreenPoint(point).x;
  }

  engine::testing::World& harness_;
  engine::Vec2 finger_{640, 200};
};

}  // namespace quillora::test
