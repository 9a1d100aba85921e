#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuestionBlockController.h"
#include "game/quiz/QuizManager.h"
#include "tests/game/support/ControllerStandIn.h"

namespace com::Orblin::Verdanta::Quiz::test {

// The real Quiz scene opened over a stand-in controller whose levels are set by hand.
class QuizFixture {
 public:
  using GameController = Core::GameController;

  QuizFixture() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  ~QuizFixture() {
    Vibration::Detach();
    BoatController::OnGatePass.Clear();
    BoatController::OnGateDetect.Clear();
    QuestionBlockController::OnShow.Clear();
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  // A level whose word has a "COP" text and picture and an "EN" meaning.
  void AddLevel(const std::string& key, const std::string& picture) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {"cop " + key, picture, ""});
    level.copticWord.locals.Insert("EN", {"en " + key, "", ""});
    standIn.controller().copticDatabase.levels.Insert(key, std::move(level));
  }
  // `count` (up to 32) levels with the game's own pictures; the quiz plays the first.
  void AddLevels(int count) {
    for (int i = 0; i < count; ++i) AddLevel(LevelKey(i), Picture(i));
    standIn.controller().currentKeyCopticLevel = LevelKey(0);
    standIn.controller().currentStage = GameController::StageType::Quiz;
  }
  static std::string LevelKey(int i) { return "level_" + std::to_string(i); }
  static std::string Picture(int i) {
    static const char* const kWords[] = {
        "grapes", "goat",  "angel", "dragon",  "sheep", "six",  "animal", "house",
        "mother", "moon",  "earth", "tongue",  "lion",  "palm", "wood",   "dog",
        "dove",   "mouth", "star",  "fish",    "king",  "sun",  "crown",  "nine",
        "bread",  "tree",  "worm",  "old_man", "bird",  "hand", "camel",  "milk"};
    return std::string("pictures/word_") + kWords[i] + ".png";
  }

  // Loads the scene beside the stand-in and runs its first frame.
  QuizManager& OpenQuiz() {
    harness.scenes().LoadSceneAsync("Quiz", engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    engine::Object* object = harness.world().Find("Quiz Manager");
    manager = object ? object->GetComponent<QuizManager>() : nullptr;
    return *manager;
  }

  BoatController& boat() const { return *manager->boatController; }
  QuestionBlockController& block(int i) const {
    return *manager->questionBlockControllers.at(static_cast<size_t>(i));
  }
  // The gate of block `i` that answers picture `key`.
  GateController& gate(int i, int key) const {
    for (GateController* gate : block(i).object().GetComponentsInChildren<GateController>())
      if (gate->key == key) return *gate;
    throw std::runtime_error("no gate");
  }
  int rightKey(int i) const { return manager->questions.at(static_cast<size_t>(i)).correctKey; }
  int wrongKey(int i) const { return (rightKey(i) + 1) % 3; }

  // Lets the opening camera move play out, until the boat sails.
  void WaitForSailing() {
    harness.RunUntil([this] { return boat().active; }, 6.0);
  }
  // Block `i` shows first, as its detector does when the boat comes near.
  void PassGate(int i, int key) {
    block(i).Show();
    BoatController::OnGatePass.Invoke(&gate(i, key));
  }
  int PlaysOf(const std::string& clip) {
    int count = 0;
    for (const engine::AudioPlay& play : harness.world().Service<engine::AudioSystem>().plays())
      count += play.clip == clip;
    return count;
  }
  std::vector<int64_t> Vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  bool Logged(const std::string& part) {
    for (const engine::LogEntry& entry : harness.log().entries())
      if (entry.message.find(part) != std::string::npos) return true;
    return false;
  }

  engine::testing::World harness;
  quillora::test::ControllerStandIn standIn{harness.world()};
  QuizManager* manager = nullptr;
};

}  // namespace com::Orblin::Verdanta::Quiz::test
