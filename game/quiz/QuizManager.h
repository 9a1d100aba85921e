#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class AudioSource;
class Object;
class TextLabel;
class TweenAnimation;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {
class CopticWord;
}

namespace com::Orblin::Verdanta::Quiz {

class BoatController;
class GateController;
class QuestionBlockController;
class QuizHealth;

// The Quiz stage: which picture shows the level's word? The boat sails through a course of
// question blocks; the first right gate wins, and when every block was answered wrongly the
// stage starts again.
class QuizManager : public engine::Behaviour {
 public:
  static constexpr std::string_view Tags_TriggerGate = "Trigger Gate";
  static constexpr std::string_view Tags_Boat = "Boat";

  struct Question {
    // Index of the right picture in `images`.
    int correctKey = 0;
    std::vector<std::string> images;
  };

  int trials = 3;
  float questionBlockDepthZ = 21;
  engine::Ref<engine::AudioSource> musicBackground;
  engine::Ref<engine::AudioSource> SFXGameEnd;
  engine::Ref<engine::Object> vfxGameEnd;
  engine::Ref<engine::Object> vfxCorrect;
  engine::Ref<engine::Object> vfxWrong;
  engine::Ref<engine::Object> questionBlock;
  engine::Ref<engine::Object> finishBlock;
  engine::Ref<BoatController> boatController;
  engine::Ref<engine::TextLabel> textQuestion;
  engine::Ref<engine::TextLabel> textQuestionLocal;
  // Restarted by the identifiers "Show" and "Hide".
  std::vector<engine::Ref<engine::TweenAnimation>> animationsQuestionPanel;
  engine::Ref<QuizHealth> quizHealth;

  const Core::CopticWord* copticWord = nullptr;
  std::vector<Question> questions;
  std::vector<engine::Ref<QuestionBlockController>> questionBlockControllers;
  int currentQuestion = 0;
  bool gamePassed = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void BoatController_OnGatePass(GateController* gateController);
  void QuestionBlockController_OnShow(bool show);
  void GameController_OnGamePause(bool pause);
  void LocalizationManager_OnLocalizaionChanged(const std::string& local);
  void DeactivateGateVFX();

 private:
  void ShowQuestionTexts();
  void BuildCourse(const std::string& rightPicture);
  engine::Object* PlaceBlock(const engine::Ref<engine::Object>& block, float z);
  bool IsCurrentBlockGate(const GateController& gate) const;
  engine::Sequence MovingCameraStart();
  engine::Sequence ShowingGameFinsih();
  void StartShowingGameFinsih();
  void RestartPanelAnimations(const std::string& id);

  bool finishing_ = false;
};

}  // namespace com::Orblin::Verdanta::Quiz
