/*
 * Drives a level from stage to stage through scene loads and unloads. StartLevel picks a mini-game
 * and starts the Loading sequence, which covers the screen, waits and loads the stage's scene;
 * OnSceneLoaded then uncovers it. Quit only records the result and requests the unload, and
 * OnSceneUnloaded acts on that result by loading another stage, replaying the same one, or winning
 * the level and returning to the map. The handlers recognise the running stage by comparing scene
 * names, so the controller's current stage and mini-game key must stay unchanged until its scene
 * has unloaded.
 */
#include "game/core/StageFlow.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/LevelButtonController.h"
#include "game/core/LevelCelebration.h"
#include "game/core/StageCurtain.h"
#include "game/services/AnalyticsCaller.h"

namespace com::Orblin::Verdanta::Core {
namespace {

constexpr std::string_view kDemoMiniGame = "minigame_demo";
constexpr std::string_view kMainScene = "Main";

// These strings are also the keys SceneName looks up in the controller's stage table, so changing
// one here without the table makes that stage fail to load.
const char* StageName(GameController::StageType stage) {
  switch (stage) {
    case GameController::StageType::MiniGame:
      return "MiniGame";
    case GameController::StageType::Trace:
      return "Trace";
    case GameController::StageType::Study:
      return "Study";
    case GameController::StageType::Quiz:
      return "Quiz";
  }
  return "?";
}

// The stage after a completed one; a completed Trace stage ends the level instead.
GameController::StageType NextStage(GameController::StageType stage) {
  using StageType = GameController::StageType;
  return stage == StageType::MiniGame ? StageType::Study
         : stage == StageType::Study  ? StageType::Quiz
                                      : StageType::Trace;
}

// The stage's name as the stage bar shows it, in the player's language.
std::string StageLabel(const GameController& controller, GameController::StageType stage) {
  // The label is read from the bar's own text, so without a bar or label the curtain simply shows
  // no name.
  const engine::Object* overlay = controller.animationGameOverlay.get();
  const GameStageUIHolder* bar = overlay ? overlay->GetComponent<GameStageUIHolder>() : nullptr;
  if (!bar) return "";
  using StageType = GameController::StageType;
  const engine::Ref<engine::TextLabel>& label = stage == StageType::MiniGame ? bar->playText
                                                : stage == StageType::Study  ? bar->studyText
                                                : stage == StageType::Quiz   ? bar->quizText
                                                                             : bar->traceText;
  return label ? label->text : "";
}

void ShowOverlay(const GameController& controller, bool show) {
  if (engine::Object* overlay = controller.animationGameOverlay.get())
    engine::TweenAnimation::RestartAll(*overlay, show ? "Show" : "Hide");
}

}  // namespace

StageFlow::StageFlow(GameController& controller) : controller_(controller) {}

engine::SceneManager& StageFlow::scenes() const {
  return controller_.world().Service<engine::SceneManager>();
}

// --- Starting and ending stages ----------------------------------------------------------------

bool StageFlow::StartLevel() {
  const auto& levels = controller_.copticDatabase.levels;
  const std::string level = controller_.currentKeyCopticLevel.value_or("");
  // A key that matches no level keeps this value, one past the last index; NextMiniGame still
  // turns it into a valid choice.
  int index = static_cast<int>(levels.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels.at(i).key == level) index = static_cast<int>(i);
  }
  NextMiniGame(index);
  if (!controller_.currentKeyMiniGame) {
    // Nothing to play: the map stays usable rather than waiting for a scene that never comes.
    engine::Log::Error("GameController: no mini-game to play for level \"" + level + "\"");
    controller_.RefreshLevels(true);
    ReturnToMap();
    return false;
  }
  controller_.StartSequence(Loading(StageType::MiniGame));
  return true;
}

// Deals the mini-games out to the levels in turn, in table order and without the demo. With three
// playable games, level index 4 gets 4 % 3 = 1, the second one.
void StageFlow::NextMiniGame(int index) {
  std::vector<std::string> keys;
  for (const auto& entry : controller_.miniGames) {
    if (entry.key != kDemoMiniGame) keys.push_back(entry.key);
  }
  if (keys.empty()) return;
  controller_.currentKeyMiniGame = keys[static_cast<size_t>(index) % keys.size()];
}

std::optional<std::string> StageFlow::SceneName(StageType stage) const {
  if (stage == StageType::MiniGame) {
    const auto& key = controller_.currentKeyMiniGame;
    const GameController::MiniGame* game = key ? controller_.miniGames.Find(*key) : nullptr;
    // No name means an unknown mini-game or a stage absent from the table. Loading treats that as
    // a failed load, and the scene handlers find it equal to no scene.
    return game ? std::optional(game->sceneName) : std::nullopt;
  }
  auto it = controller_.stages.find(StageName(stage));
  return it == controller_.stages.end() ? std::nullopt : std::optional(it->second.sceneName);
}

engine::Sequence StageFlow::Loading(StageType stage) {
  GameController& c = controller_;
  // The previous run's result must be gone before this stage ends, or EndedStageUnloaded would act
  // on it again.
  c.currentStageCompleted = false;
  c.restartStage = false;
  c.currentStage = stage;
  ended_ = false;
  // The curtain goes up before the map is hidden and stays through the wait and the load, so the
  // gap between scenes is not seen.
  if (StageCurtain* curtain = c.stageCurtain.get()) curtain->Cover(StageLabel(c, stage));
  if (stage == StageType::MiniGame) c.ShowMap(false);
  co_await engine::WaitSeconds(1);
  const std::optional<std::string> sceneName = SceneName(stage);
  engine::AsyncOperation loading =
      sceneName ? scenes().LoadSceneAsync(*sceneName, engine::LoadSceneMode::Additive)
                : engine::AsyncOperation();
  // Without a name no load was started, so the empty operation is completed as failed by hand; the
  // await below then returns and both cases share one failure path.
  if (!sceneName) loading.Complete(false);
  co_await loading;
  if (!loading.succeeded()) {
    engine::Log::Error(std::string("GameController: the ") + StageName(stage) +
                       " stage's scene \"" + sceneName.value_or("") +
                       "\" did not load; back to the map");
    // No scene is left to quit, so a late Quit is refused from here on. No unload will follow
    // either, which is why the map is restored directly.
    ended_ = true;
    if (StageCurtain* curtain = c.stageCurtain.get()) curtain->Lift();
    c.RefreshLevels(true);
    ReturnToMap();
    co_return;
  }
  // A successful load implies a name, since a missing one was completed as failed above.
  if (engine::Scene* scene = scenes().GetSceneByName(*sceneName)) scenes().SetActiveScene(*scene);
  if (stage == StageType::MiniGame && AnalyticsCaller::instance)
    AnalyticsCaller::instance->ReportStartMiniGame(c.currentKeyCopticLevel.value_or(""));
}

bool StageFlow::Accepts(std::string_view call) const {
  if (!ended_) return true;
  engine::Log::Info(std::string("GameController: the ") + StageName(controller_.currentStage) +
                    " stage has already ended; this " + std::string(call) + " is ignored");
  return false;
}

// The result has to be stored before the unload is requested, because OnSceneUnloaded reads it to
// choose what follows.
bool StageFlow::Quit(bool completed) {
  if (!Accepts("quit")) return false;
  ended_ = true;
  controller_.currentStageCompleted = completed;
  ShowOverlay(controller_, false);
  if (const std::optional<std::string> sceneName = SceneName(controller_.currentStage))
    scenes().UnloadSceneAsync(*sceneName);
  return true;
}

// --- Scene notifications -----------------------------------------------------------------------

void StageFlow::OnSceneLoaded(engine::Scene& scene) {
  if (scene.name() != SceneName(controller_.currentStage)) return;
  scenes().SetActiveScene(scene);
  if (StageCurtain* curtain = controller_.stageCurtain.get()) curtain->Lift();
  ShowOverlay(controller_, true);
  // The map is hidden by now; left on, its blocker would count every touch in the stage as a
  // touch on the UI. Stages still block with BlockUI(true) when they need to.
  controller_.BlockUI(false);
}

void StageFlow::OnSceneUnloaded(engine::Scene& scene) {
  // Whatever one unload changes in the store is saved once, at its end: for a won level, the
  // whole outcome, including the saves the map's redraw makes on its own.
  engine::SettingsStore::Batch oneSave(controller_.world().Service<engine::SettingsStore>());
  // The unload of an unrelated scene skips this step but still refreshes the map and the music.
  if (scene.name() == SceneName(controller_.currentStage)) EndedStageUnloaded();
  // Comes after the stage's outcome is applied, so that the map is redrawn with a newly won level,
  // and before the commit, so that its own saves join the batch.
  controller_.RefreshLevels(true);
  controller_.ActivateBackgroundMusic(true);
  oneSave.Commit();
  // The celebration only shows what is stored by now.
  if (won_) Celebrate(*won_);
  won_.reset();
}

// Completion is tested before restart, so a completed stage moves on even if a restart was also
// requested. A completed Quiz loads Trace, an uncompleted Quiz with restart set loads Quiz again,
// and one without it returns to the map.
void StageFlow::EndedStageUnloaded() {
  GameController& c = controller_;
  if (c.currentStageCompleted && c.currentStage == StageType::Trace) {
    WinLevel();
  } else if (c.currentStageCompleted) {
    c.StartSequence(Loading(NextStage(c.currentStage)));
  } else if (c.restartStage) {
    c.StartSequence(Loading(c.currentStage));
  } else {
    ReturnToMap();
  }
}

void StageFlow::WinLevel() {
  GameController& c = controller_;
  // Both values must be read before the level is marked and its stars are collected, as those
  // calls change what they report.
  const int starsBefore = c.copticDatabase.CountStars();
  const bool firstWin = !c.copticDatabase.IsLevelCopmlete(*c.currentKeyCopticLevel);
  // The wheel learns of the win here rather than at the Trace stage's quit, so that its count
  // is saved with the level.
  GameController::OnLevelWon.Invoke();
  c.copticDatabase.MarkLevelCopmlete(*c.currentKeyCopticLevel);
  c.copticDatabase.CollectStars(*c.currentKeyCopticLevel, c.currentMiniGameStars);
  c.ShowMap(true);
  // The gain is the difference of the two totals: 10 stars before and 12 after give 2 new ones.
  // The celebration itself waits in won_ until OnSceneUnloaded has committed the batch.
  won_ = Won{*c.currentKeyCopticLevel, c.currentMiniGameStars,
             c.copticDatabase.CountStars() - starsBefore, firstWin};
}

void StageFlow::Celebrate(const Won& won) {
  GameController& c = controller_;
  LevelCelebration* celebration = c.levelCelebration.get();
  if (!celebration) return;
  // Gives null for an index past the last button or an empty slot, so index + 1 can be asked for
  // even after the final level.
  const auto button = [&c](size_t index) -> engine::RectTransform* {
    if (index >= c.levelButtonControllers.size() || !c.levelButtonControllers[index])
      return nullptr;
    return c.levelButtonControllers[index]->GetComponent<engine::RectTransform>();
  };
  // Buttons are matched to levels by position, so both lists must keep the same order. An unknown
  // level ends the search at the size of the level list.
  size_t index = 0;
  while (index < c.copticDatabase.levels.size() &&
         c.copticDatabase.levels.at(index).key != won.level)
    ++index;
  engine::RectTransform* wonButton = button(index);
  if (!wonButton) return;
  // A level won again opens nothing new, and the avatar stays where it was.
  engine::RectTransform* next = won.firstWin ? button(index + 1) : nullptr;
  // The avatar is passed only together with a next button; after the last level or a repeated win
  // both are null.
  celebration->Play(*wonButton, won.stars, c.copticDatabase.CountStars(), won.newStars,
                    next ? c.avatarImageHolder.get() : nullptr, next);
}

// The main scene has to be made active again because a loaded stage had taken that role.
void StageFlow::ReturnToMap() {
  controller_.ShowMap(true);
  if (engine::Scene* main = scenes().GetSceneByName(kMainScene)) scenes().SetActiveScene(*main);
}

}  // namespace com::Orblin::Verdanta::Core
