#include "game/core/GameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBlocker.h"
#include "game/core/LevelButtonController.h"
#include "game/rewards/SpinWheelUI_Manager.h"
#include "game/services/AnalyticsCaller.h"
#include "game/services/CloudServices.h"

namespace com::Orblin::Verdanta::Core {

void RegisterCoreComponents() {
  using C = GameController;
  engine::ComponentRegistry::Global()
      .Register<C>("GameController")
      .Field("clickSFX", &C::clickSFX, "click sound of a level button")
      .Field("backgroundMusic", &C::backgroundMusic, "the music; its volume at start is full")
      .Field("winSound", &C::winSound, "played when a mini-game ends completed")
      .Field("textStars", &C::textStars, "total stars on the map")
      .Field("textLevels", &C::textLevels, "completed levels on the map")
      .Field("animationLevelsMap", &C::animationLevelsMap, "\"Show\"/\"Hide\" of the level map")
      .Field("animationMapButtons", &C::animationMapButtons, "\"Show\"/\"Hide\" of the map buttons")
      .Field("animationGameOverlay", &C::animationGameOverlay,
             "\"Show\"/\"Hide\" of the in-stage overlay")
      .Field("animationMenuPause", &C::animationMenuPause,
             "\"Show\"/\"Hide\" of the pause menu, also (de)activated")
      .Field("scrollLevelsMap", &C::scrollLevelsMap, "the level map's scroll view")
      .Field("blocker", &C::blocker, "full-screen touch blocker over the map")
      .Field("startLanguageSelectionPanel", &C::startLanguageSelectionPanel,
             "the first-launch language panel")
      .Field("avatarImageHolder", &C::avatarImageHolder, "the avatar marker on the current level")
      .Field("spinWheelUI_Manager", &C::spinWheelUI_Manager, "the fortune wheel gate")
      .Field("mapProbs", &C::mapProbs, "decorations shown only with the map")
      .Field("copticDatabase", &C::copticDatabaseFile, "the content file in the asset folders")
      .Field("miniGames", &C::miniGames, "mini-game scenes by key, in rotation order")
      .Field("stages", &C::stages, "scenes of the Study, Quiz and Trace stages")
      .Field("levelButtonControllers", &C::levelButtonControllers, "the map's level buttons")
      .Handler("PauseGame", &C::PauseGame)
      .Handler("ResumeGame", &C::ResumeGame)
      .Handler("QuitGame", &C::QuitGame)
      .Handler("RestartStage", &C::RestartStage)
      .Handler("RestartGame", &C::RestartGame);
  engine::ComponentRegistry::Global().Register<AnalyticsCaller>("AnalyticsCaller");
  engine::ComponentRegistry::Global().Register<CloudServices>("CloudServices");
  engine::ComponentRegistry::Global().Register<SpinWheelUI_Manager>("SpinWheelUI_Manager");
}

}  // namespace com::Orblin::Verdanta::Core
