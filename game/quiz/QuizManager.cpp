/*
 * Runs the quiz stage from building the course to leaving it. OnStart fetches the level's word,
 * lays out the question and finish blocks and starts the opening sequence, which later sets the
 * boat going. From then on events drive it: a gate pass is judged against the block at
 * currentQuestion, and a block reported as hidden moves that index on. A right gate, the end of
 * the blocks or a word without a picture all lead to one closing sequence, which reads gamePassed
 * to choose between quitting and restarting. The lists questions and questionBlockControllers run
 * in parallel and share that index.
 */
#include "game/quiz/QuizManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"
#include "game/core/CopticWord.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/hints/IdleHintWatcher.h"
#include "game/kit/ShuffleListExtensions.h"
#include "game/localization/LocalizationManager.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuestionBlockController.h"
#include "game/quiz/QuizHealth.h"

namespace com::Orblin::Verdanta::Quiz {
namespace {

using Core::GameController;
using Varnox::Localization::LocalizationManager;

constexpr double kGateVfxSeconds = 2.5;
// Together with the right picture this makes three images a block, matching the gate keys 0 to 2.
constexpr int kWrongPicturesPerQuestion = 2;
constexpr int kFinishBlocks = 4;

// An unassigned object is skipped, so the effects are optional in a scene.
void SetQuizObjectActive(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* found = object.get()) found->SetActive(active);
}

std::string CurrentLocal() {
  if (const LocalizationManager* localization = LocalizationManager::Instance.get())
    return localization->GetLocal();
  return std::string(Core::LocalizedText::defaultLocal);
}

// The other levels' pictures; a picture that is the right one (two words sharing a picture) or
// none at all would make a second right answer or an empty gate, so it never enters the pool.
std::vector<std::string> WrongPicturePool(const GameController& controller,
                                          const Core::CopticWord& word,
                                          const std::string& rightPicture) {
  // The filter also lets BuildCourse find the right picture by its name, because no wrong one can
  // equal it.
  std::vector<std::string> pool = controller.GetFakeImages(&word);
  std::erase_if(
      pool, [&](const std::string& picture) { return picture.empty() || picture == rightPicture; });
  return pool;
}

}  // namespace

// These events are static and outlive the stage, so every Add here needs its matching Remove in
// OnDisable; otherwise an event would still call a manager that is disabled or destroyed.
void QuizManager::OnEnable() {
  BoatController::OnGatePass.Add(this, &QuizManager::BoatController_OnGatePass);
  QuestionBlockController::OnShow.Add(this, &QuizManager::QuestionBlockController_OnShow);
  GameController::OnGamePause.Add(this, &QuizManager::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &QuizManager::LocalizationManager_OnLocalizaionChanged);
}

void QuizManager::OnDisable() {
  BoatController::OnGatePass.Remove(this, &QuizManager::BoatController_OnGatePass);
  QuestionBlockController::OnShow.Remove(this, &QuizManager::QuestionBlockController_OnShow);
  GameController::OnGamePause.Remove(this, &QuizManager::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &QuizManager::LocalizationManager_OnLocalizaionChanged);
}

void QuizManager::OnStart() {
  GameController* controller = GameController::Instance.get();
  if (controller) controller->ActivateBackgroundMusic(false);
  if (musicBackground) musicBackground->Play();
  SetQuizObjectActive(vfxGameEnd, false);
  DeactivateGateVFX();

  copticWord = controller ? controller->GetLevelWord() : nullptr;
  // Runs before the early returns below, so the labels are set in every case; without a word they
  // are emptied.
  ShowQuestionTexts();
  if (!controller) {
    // Opened alone: the river and the boat, with nothing to ask and no one to tell.
    engine::Log::Info("QuizManager: no game controller; no question to ask");
    return;
  }
  const std::string rightPicture = copticWord ? copticWord->GetLocalizedSprite("COP") : "";
  if (rightPicture.empty()) {
    // Nothing to ask: the stage is passed rather than left without a right gate.
    engine::Log::Info("QuizManager: the level's word has no picture; the quiz is passed");
    // Set before the closing sequence starts, so that it ends in QuitQuizGame and not in a
    // restart.
    gamePassed = true;
    StartShowingGameFinsih();
    return;
  }
  BuildCourse(rightPicture);
  // The course has to exist by now, since the sequence shows the first block.
  StartSequence(MovingCameraStart());
}

void QuizManager::ShowQuestionTexts() {
  if (textQuestion) textQuestion->SetText(copticWord ? copticWord->GetLocalizedText("COP") : "");
  if (textQuestionLocal)
    textQuestionLocal->SetText(copticWord ? copticWord->GetLocalizedText(CurrentLocal()) : "");
}

// Needs the game controller and copticWord to be set; both are dereferenced unchecked, and OnStart
// returns before this call when either is null.
void QuizManager::BuildCourse(const std::string& rightPicture) {
  const GameController& controller = *GameController::Instance;
  const std::vector<std::string> allWrong = WrongPicturePool(controller, *copticWord, rightPicture);
  // Pictures are drawn from this copy, while allWrong stays whole to refill it.
  std::vector<std::string> pool = allWrong;
  ShuffleListExtensions::Shuffle(pool);
  // Three blocks need 2 * 3 = 6 wrong pictures to go without repeats.
  if (static_cast<int>(allWrong.size()) < kWrongPicturesPerQuestion * trials)
    engine::Log::Info("QuizManager: " + controller.copticDatabaseFile + ": " +
                      std::to_string(allWrong.size()) + " other pictures for " +
                      std::to_string(trials) + " question blocks; some pictures repeat");

  for (int i = 0; i < trials; ++i) {
    Question question;
    question.images.push_back(rightPicture);
    for (int n = 0; n < kWrongPicturesPerQuestion; ++n) {
      // With four wrong pictures the first two blocks use them up and the third draws from a fresh
      // copy. If there are none at all, the pool stays empty and the image name is left blank.
      if (pool.empty()) pool = allWrong;
      question.images.push_back(pool.empty() ? "" : ShuffleListExtensions::RemoveRandom(pool));
    }
    ShuffleListExtensions::Shuffle2(question.images);
    // Searches from the back and turns the reverse position into an index: with the right picture
    // at index 1 of 3, rend - right is 2, and minus 1 gives 1.
    const auto right = std::find(question.images.rbegin(), question.images.rend(), rightPicture);
    question.correctKey = static_cast<int>(question.images.rend() - right) - 1;

    // With the default depth of 21 the blocks stand at z 0, 21 and 42.
    engine::Object* block = PlaceBlock(questionBlock, static_cast<float>(i) * questionBlockDepthZ);
    auto* blockController = block ? block->GetComponent<QuestionBlockController>() : nullptr;
    if (blockController) blockController->Setup(question.images);
    // Added even when null, so that index i means the same block here as in questions; users of
    // the list check for null.
    questionBlockControllers.emplace_back(blockController);
    questions.push_back(std::move(question));
  }
  // The finish blocks carry on where the questions end: for 3 trials and a depth of 21 they are
  // placed at 126, 105, 84 and 63, the last one directly behind the block at 42.
  for (int n = kFinishBlocks; n >= 1; --n)
    PlaceBlock(finishBlock, static_cast<float>(n + trials - 1) * questionBlockDepthZ);
}

engine::Object* QuizManager::PlaceBlock(const engine::Ref<engine::Object>& block, float z) {
  if (!block) return nullptr;
  engine::Object& copy = world().Instantiate(*block, &transform());
  // Switched on explicitly, so the copy shows even if the template object is kept inactive.
  copy.SetActive(true);
  copy.transform().SetPosition({0, 0, z});
  return &copy;
}

engine::Sequence QuizManager::MovingCameraStart() {
  if (!questionBlockControllers.empty() && questionBlockControllers[0])
    questionBlockControllers[0]->Show();
  // The first block is already shown during this wait; the boat, the idle hint and the question
  // panel follow after it.
  co_await engine::WaitSeconds(4.5);
  if (boatController) boatController->Activate(true);
  IdleHintWatcher::WatchFor();
  RestartPanelAnimations("Show");
}

bool QuizManager::IsCurrentBlockGate(const GateController& gate) const {
  // After the last block currentQuestion equals the number of questions, so this check also guards
  // the indexing below.
  if (currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size())) return false;
  const QuestionBlockController* block =
      questionBlockControllers[static_cast<size_t>(currentQuestion)].get();
  return block && gate.transform().IsChildOf(block->transform());
}

// Only a gate of the block being answered counts: a second trigger in the same step, or a gate
// met after the last block, belongs to a block already answered.
void QuizManager::BoatController_OnGatePass(GateController* gateController) {
  if (gamePassed || !gateController) return;
  if (!IsCurrentBlockGate(*gateController)) {
    engine::Log::Info("QuizManager: gate " + gateController->object().Path() +
                      " is not in the block being answered; ignored");
    return;
  }
  const Question& question = questions[static_cast<size_t>(currentQuestion)];
  // Judged before the block is hidden, because an OnShow(false) event moves currentQuestion on to
  // the next block.
  const bool right = gateController->key == question.correctKey;
  if (QuestionBlockController* block =
          questionBlockControllers[static_cast<size_t>(currentQuestion)].get())
    block->Hide();
  if (right) {
    // Set before the blocks are shown again: from here on, further gates and OnShow events are
    // ignored, so currentQuestion stays put.
    gamePassed = true;
    for (const auto& block : questionBlockControllers) {
      if (block) block->SetShown(true);
    }
    if (boatController) boatController->BoostSpeed();
    SetQuizObjectActive(vfxCorrect, true);
    StartShowingGameFinsih();
  } else {
    SetQuizObjectActive(vfxWrong, true);
    Vibration::Vibrate(100);
    if (quizHealth) quizHealth->DecreaseHealth();
  }
  // The method is named by a string the compiler does not check, so renaming it means changing
  // this text too.
  ScheduleCall("DeactivateGateVFX", kGateVfxSeconds);
}

void QuizManager::QuestionBlockController_OnShow(bool show) {
  // Only hiding a block counts as answering it; showing one leaves the index alone.
  if (show || gamePassed) return;
  ++currentQuestion;
  // With 3 trials the third hidden block brings the index to 3 and ends the stage. The count
  // decides this, not the tries shown by quizHealth.
  if (currentQuestion >= trials) StartShowingGameFinsih();
}

void QuizManager::GameController_OnGamePause(bool pause) {
  if (boatController) boatController->Activate(!pause);
}

void QuizManager::LocalizationManager_OnLocalizaionChanged(const std::string& local) {
  // Only the translated label follows the language; textQuestion is always asked for "COP". The
  // new language comes with the event, so it is not looked up again.
  if (textQuestionLocal && copticWord)
    textQuestionLocal->SetText(copticWord->GetLocalizedText(local));
}

void QuizManager::DeactivateGateVFX() {
  SetQuizObjectActive(vfxCorrect, false);
  SetQuizObjectActive(vfxWrong, false);
}

void QuizManager::StartShowingGameFinsih() {
  // Several paths can ask for the end in the same stage, for instance a right gate in the last
  // block; the flag lets only the first start the sequence. Nothing here resets it.
  if (finishing_) return;
  finishing_ = true;
  IdleHintWatcher::StopWatching();
  StartSequence(ShowingGameFinsih());
}

// Counted from the start, the panel hides at 1 s, the winning sound and effect come at 1.5 s, the
// boat stops at 3 s and the stage is left at 4 s. The UI stays blocked throughout, so no tap can
// interfere with the ending.
engine::Sequence QuizManager::ShowingGameFinsih() {
  Vibration::Vibrate(75);
  if (GameController* controller = GameController::Instance.get()) controller->BlockUI(true);
  co_await engine::WaitSeconds(1);
  RestartPanelAnimations("Hide");
  co_await engine::WaitSeconds(0.5);
  // Read only after the waits, so a pass recorded just after the sequence was started still counts
  // as one.
  if (gamePassed) {
    if (SFXGameEnd) SFXGameEnd->Play();
    SetQuizObjectActive(vfxGameEnd, true);
  }
  co_await engine::WaitSeconds(1.5);
  if (boatController) boatController->Activate(false);
  co_await engine::WaitSeconds(1);
  // Fetched again rather than kept from the start, since the controller may have been destroyed
  // during the waits.
  GameController* controller = GameController::Instance.get();
  if (!controller) co_return;
  if (gamePassed)
    controller->QuitQuizGame(true);
  else
    controller->RestartGame(false);
  // Undoes the BlockUI(true) from the start on both outcomes, so a new way out of this sequence
  // has to release the UI as well.
  controller->BlockUI(false);
}

void QuizManager::RestartPanelAnimations(const std::string& id) {
  for (const auto& animation : animationsQuestionPanel) {
    if (animation) animation->RestartById(id);
  }
}

}  // namespace com::Orblin::Verdanta::Quiz
