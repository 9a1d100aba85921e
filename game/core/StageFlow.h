#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sequence/Sequence.h"
#include "game/core/GameController.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The controller's stage sequence: plays a level as its four stage scenes, Play, Study, Quiz and
// Trace. Each is loaded additively a second after the last one ended and becomes the active
// scene; a stage ends itself by one quit, which unloads its scene, and the unload decides what
// comes next: the next stage, the same one again, or the map.
//
// A won level is saved once: when the Trace stage's scene has unloaded, the wheel's count, the
// level's completion and stars, and what the redrawn map reports to the cloud services go into
// the store as one transaction. A kill can leave all of it or none of it, never part. Only then
// does the level's celebration play over the map.
//
// The flow keeps its state in the controller's own fields (`currentStage`, `currentStageCompleted`,
// `restartStage`, `currentKeyMiniGame`, ...), which the stages read.
class StageFlow {
 public:
  explicit StageFlow(GameController& controller);

  // Starts the level of the controller's current keys at its Play stage. Without a mini-game
  // to play it logs, stays on the map and returns false.
  bool StartLevel();
  // Ends the running stage and unloads its scene; false when it has already ended.
  bool Quit(bool completed);
  // False, logging that this `call` is ignored, once the running stage has ended.
  bool Accepts(std::string_view call) const;
  bool ended() const { return ended_; }

  void OnSceneLoaded(engine::Scene& scene);
  void OnSceneUnloaded(engine::Scene& scene);

  // The scene of a stage: the current mini-game's for `MiniGame`, else the stage table's.
  std::optional<std::string> SceneName(GameController::StageType stage) const;

 private:
  using StageType = GameController::StageType;

  engine::Sequence Loading(StageType stage);
  void NextMiniGame(int index);
  void EndedStageUnloaded();
  // A won level, saved and waiting for its celebration.
  struct Won {
    std::string level;
    int stars = 0;
    int newStars = 0;
    bool firstWin = false;
  };
  void WinLevel();
  void Celebrate(const Won& won);
  void ReturnToMap();
  engine::SceneManager& scenes() const;

  GameController& controller_;
  // One quit per stage run: set by a quit (or a failed load), cleared when the next stage
  // starts loading.
  bool ended_ = false;
  std::optional<Won> won_;
};

}  // namespace com::Orblin::Verdanta::Core
