/*
 * Lets one scene stand in for several stages by turning a tap into the quit call of whichever
 * stage the GameController says is current. The side of the screen that was tapped decides whether
 * the stage counts as completed.
 */
#include "TestStageEnder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/GameController.h"

namespace quillora::test {

using com::Orblin::Verdanta::Core::GameController;

void TestStageEnder::OnUpdate() {
  const engine::Input& input = world().Service<engine::Input>();
  GameController* controller = GameController::Instance.get();
  if (!input.pointerDown() || !controller) return;
  // Taps on the overlay (the pause button) are the UI's.
  const auto* events = world().FindService<engine::UiEventSystem>();
  // The event system is optional, so a world without one still accepts taps.
  if (events && events->pressStartedOverUi()) return;
  // The middle, x = 640, counts as completed; the fixture's tap at x = 1100 therefore finishes the
  // mini-game with 3 stars.
  const bool completed = input.pointerPosition().x >= 640;
  switch (controller->currentStage) {
    case GameController::StageType::MiniGame:
      controller->QuitMiniGame(completed, completed ? 3 : 0);
      break;
    case GameController::StageType::Study:
      controller->QuitStudyGame(completed);
      break;
    case GameController::StageType::Quiz:
      controller->QuitQuizGame(completed);
      break;
    case GameController::StageType::Trace:
      controller->QuitTraceGame(completed);
      break;
  }
}

// Must run before a scene using this component is loaded; StudyStageFixture calls it in its
// constructor.
void TestStageEnder::Register() {
  engine::ComponentRegistry::Global()
      .Register<TestStageEnder>("TestStageEnder")
      .Field("label", &TestStageEnder::label, "which stand-in this is");
}

}  // namespace quillora::test
