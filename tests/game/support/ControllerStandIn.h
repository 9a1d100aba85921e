#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/GameController.h"

namespace quillora::test {

// A game controller that is never started (its object stays inactive), so a test sets its
// content by hand; registered as the running controller for the test's life.
class ControllerStandIn {
 public:
  using GameController = com::Orblin::Verdanta::Core::GameController;

  explicit ControllerStandIn(engine::World& world) {
    engine::Object& holder = world.CreateObject("Controller");
    holder.SetActive(false);
    controller_ = &holder.AddComponent<GameController>();
    GameController::Instance = controller_;
  }
  ~ControllerStandIn() { GameController::Instance = nullptr; }
  ControllerStandIn(const ControllerStandIn&) = delete;
  ControllerStandIn& operator=(const ControllerStandIn&) = delete;

  GameController& controller() const { return *controller_; }

  // A letter with its "COP" text and clip.
  void AddLetter(const std::string& key, const std::string& coptic, const std::string& clip) const {
    com::Orblin::Verdanta::Core::CopticLetter letter;
    letter.locals.Insert("COP", {coptic, "", clip});
    controller_->copticDatabase.letters.Insert(key, std::move(letter));
  }

 private:
  GameController* controller_ = nullptr;
};

}  // namespace quillora::test
