#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/CopticDatabase.h"
#include "game/core/GameStagesUI.h"

namespace engine {
class AudioSource;
class Object;
class RectTransform;
class ScrollView;
class TextLabel;
class Image;
enum class LoadSceneMode;
class Scene;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

class LevelButtonController;
class LevelCelebration;
class StageCurtain;
class StageFlow;

// Lives for the whole run in "Main": owns the content and progress, draws the level map and
// plays a level as its four stage scenes, loaded additively one after the other (the stage
// sequence itself is its StageFlow).
class GameController : public engine::Behaviour {
 public:
  enum class StageType : int32_t { MiniGame = 0, Trace = 1, Study = 2, Quiz = 3 };
  struct MiniGame {
    std::string sceneName;
    template <class V>
    void VisitFields(V& visit) {
      visit("sceneName", sceneName);
    }
  };
  struct Stage {
    std::string sceneName;
    template <class V>
    void VisitFields(V& visit) {
      visit("sceneName", sceneName);
    }
  };

  static inline engine::Ref<GameController> Instance;
  static inline engine::Event<bool> OnGamePause{"OnGamePause"};
  // A level was won: raised by the stage flow once the Trace stage has unloaded, inside the
  // won level's one save. The fortune wheel gate counts it.
  static inline engine::Event<> OnLevelWon{"OnLevelWon"};

  // Authored.
  engine::Ref<engine::AudioSource> clickSFX;
  engine::Ref<engine::AudioSource> backgroundMusic;
  engine::Ref<engine::AudioSource> winSound;
  engine::Ref<engine::TextLabel> textStars;
  engine::Ref<engine::TextLabel> textLevels;
  engine::Ref<engine::Object> animationLevelsMap;
  engine::Ref<engine::Object> animationMapButtons;
  engine::Ref<engine::Object> animationGameOverlay;
  engine::Ref<engine::Object> animationMenuPause;
  engine::Ref<engine::ScrollView> scrollLevelsMap;
  // A see-through image over the map: while enabled it takes every touch meant for the map.
  engine::Ref<engine::Image> blocker;
  engine::Ref<engine::Object> startLanguageSelectionPanel;
  engine::Ref<engine::RectTransform> avatarImageHolder;
  // The fortune wheel gate's object; the gate hears of won levels through OnLevelWon.
  engine::Ref<engine::Object> spinWheelUI_Manager;
  // Played over the map once a won level is saved.
  engine::Ref<LevelCelebration> levelCelebration;
  // Covers the screen from one stage to the next.
  engine::Ref<StageCurtain> stageCurtain;
  std::vector<engine::Ref<engine::Object>> mapProbs;
  // The content file under the asset folders, e.g. "content/coptic.json".
  std::string copticDatabaseFile = "content/coptic.json";
  CopticDatabase copticDatabase;
  engine::OrderedMap<MiniGame> miniGames;
  // By stage name: "Study", "Quiz", "Trace".
  std::map<std::string, Stage> stages;
  std::vector<engine::Ref<LevelButtonController>> levelButtonControllers;

  // Run time.
  std::optional<std::string> currentKeyMiniGame;
  std::optional<std::string> currentKeyCopticLetter;
  std::optional<std::string> currentKeyCopticLevel;
  int currentMiniGameStars = 0;
  bool currentStageCompleted = false;
  bool restartStage = false;
  StageType currentStage = StageType::MiniGame;
  float backgroundMusicVolume = 0;
  int lastLockedIndex = 0;

  GameController();
  ~GameController() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  const CopticWord* GetLevelWord() const;
  const CopticSentence* GetLevelSentence() const;
  const CopticLetter* GetLevelLetter() const;
  std::string GetLevelLetterKey() const;
  std::optional<std::string> GetCopticLetterKey(const std::string& copticLetter) const;
  const CopticLetter* GetCopricLetterFromKEy(const std::string& key) const;
  engine::AudioClipRef GetCopticAudioFromKey(const std::string& key) const;
  // The "COP" pictures of every level's word, in level order, without `excludeCopticWord`.
  std::vector<std::string> GetFakeImages(const CopticWord* excludeCopticWord) const;
  bool IsLevelWonedBefore() const;
  engine::Object* GetSpinManager() const;
  void AddBonusStars(int value);
  void ActivateBackgroundMusic(bool active);
  void BlockUI(bool block);

  void PlayMiniGame(const std::string& keyCopticLetter, const std::string& keyCopticLevel);
  void QuitMiniGame(bool completed, int collectedStars);
  void QuitStudyGame(bool completed);
  void QuitQuizGame(bool completed);
  void QuitTraceGame(bool completed);
  void RestartStage(bool restart);
  void RestartGame(bool reportProgress);
  void QuitGame();
  void PauseGame();
  void ResumeGame();
  void CallGamePauseState(bool state);

  void RefreshLevels(bool refresh);
  void ShowMap(bool show);

 private:
  const CopticLevel* CurrentLevel() const;
  engine::Sequence StartUp();
  engine::Sequence HidePauseMenuLater();
  void SubmitLeaderBoardAndAchivments(int newStarsCount);
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(engine::Scene& scene);
  void LoadContent();
  void ShowSaveFailures();
  void LoadProgress();
  void OnChildChanged();
  void ShowCounters();
  void Highlight(GameStagesUI stage) const;

  std::unique_ptr<StageFlow> stageFlow_;
  engine::SequenceHandle hidePauseMenu_;
};

}  // namespace com::Orblin::Verdanta::Core
