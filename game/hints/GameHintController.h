#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "game/hints/GameHintsData.h"
#include "game/hints/GameLevelName.h"

namespace engine {
class CanvasGroup;
class Object;
class TextLabel;
class VideoPlayer;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// A mini-game's hint button and panel: the panel shows this game's little clip and its line in
// the interface language, and pauses the game while it is open.
class GameHintController : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> hintText;
  GameLevelName levelname = GameLevelName::Miner;
  // The hint table's file in the asset folders, loaded when the scene starts.
  std::string gameHintsDataFile = "content/hints.json";
  GameHintsData gameHintsData;
  engine::Ref<engine::Object> hintPanel;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  bool hintOpened = false;
  std::string CurrentLocalizedLang = "EN";
  std::string arabicString;
  std::string englishString;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnHintButtonPressed();
  void OnCloseButtonPressed();
  void OnLanguageChanged(std::string value);
  void FindHintData();

 private:
  void LoadHintTable();
  engine::Sequence CloseHint();
  static void PauseStage(bool state);

  engine::SequenceHandle closing_;
};

}  // namespace com::Orblin::Verdanta::Core
