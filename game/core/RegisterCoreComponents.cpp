/*
 * Fills the engine's global component registry with the game controller and the components around
 * it. RegisterCoreComponents is the way in: it describes GameController first and then calls
 * RegisterMap for the map, stage bar, curtain, save notice and start button. Both write to the
 * same registry object and keep nothing themselves. The strings given here are the names under
 * which members are known to the registry, apart from their C++ names.
 */
#include "game/core/RegisterCoreComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/GotoMap.h"
#include "game/core/LevelButtonController.h"
#include "game/core/LevelCelebration.h"
#include "game/core/SaveFailedNotice.h"
#include "game/core/StageCurtain.h"
#include "game/core/UISpriteData.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// Local to this file, so it runs only as part of RegisterCoreComponents. The registry is held by
// reference: the entries have to land in the shared object, not in a copy.
void RegisterMap() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // The button and canvas group that the class also holds are private and are not bound here.
  registry.Register<LevelButtonController>("LevelButtonController")
      .Field("imageThumbnail", &LevelButtonController::imageThumbnail, "the word's picture")
      .Field("imageStars", &LevelButtonController::imageStars, "the star images, in order")
      .Field("levelNumberText", &LevelButtonController::levelNumberText, "the level number");
  // The registered names repeat the members' spelling letter for letter, "normalLevelSorite"
  // included. Changing a string changes the name the registry knows, even though the code still
  // compiles.
  registry.Register<UISpriteData>("UISpriteData")
      .Field("winnedLevelSprite", &UISpriteData::winnedLevelSprite, "background with stars")
      .Field("normalLevelSorite", &UISpriteData::normalLevelSorite, "background of other levels")
      .Field("currentLevelSprite", &UISpriteData::currentLevelSprite, "the current level's")
      .Field("emptyStar", &UISpriteData::emptyStar, "a star not earned")
      .Field("fullStar", &UISpriteData::fullStar, "a star earned");
  // The note on playText speaks for all four texts. The handler is bound by name as well, so
  // OnSkipButtonPressed must stay public and keep a matching string.
  registry.Register<GameStageUIHolder>("GameStageUIHolder")
      .Field("playText", &GameStageUIHolder::playText, "stage names, siblings under one row")
      .Field("studyText", &GameStageUIHolder::studyText)
      .Field("quizText", &GameStageUIHolder::quizText)
      .Field("traceText", &GameStageUIHolder::traceText)
      .Field("skipButton", &GameStageUIHolder::skipButton, "shown for levels completed before")
      .Handler("OnSkipButtonPressed", &GameStageUIHolder::OnSkipButtonPressed);
  registry.Register<SaveFailedNotice>("SaveFailedNotice")
      .Field("message", &SaveFailedNotice::message, "shown while progress cannot be saved");
  // Only the authored references are bound. The running sequence, the star counts and the avatar's
  // home position are set by Play on each show.
  registry.Register<LevelCelebration>("LevelCelebration")
      .Field("flyingStars", &LevelCelebration::flyingStars, "star pictures that fly, inactive")
      .Field("starCounter", &LevelCelebration::starCounter, "the map counter's star they fly to")
      .Field("starCounterText", &LevelCelebration::starCounterText, "the counter's number")
      .Field("starSound", &LevelCelebration::starSound, "played as each star arrives")
      .Field("openSound", &LevelCelebration::openSound, "played as the next level opens");
  registry.Register<StageCurtain>("StageCurtain")
      .Field("canvasGroup", &StageCurtain::canvasGroup, "fades the curtain out")
      .Field("stageName", &StageCurtain::stageName, "the coming stage's name");
  // LoadMap is the public entry point; the OpenMap sequence stays private and has no name in the
  // registry.
  registry.Register<GotoMap>("GotoMap")
      .Field("fadeImage", &GotoMap::fadeImage, "full-screen fade shown before the switch")
      .Handler("LoadMap", &GotoMap::LoadMap);
}

}  // namespace

// Only members under "Authored" in GameController are bound. The current keys, stage and star
// count below them are run-time state and stay out, as do methods such as PlayMiniGame and the
// stage quits, which have no handler name.
void RegisterCoreComponents() {
  using C = GameController;
  // The field named "copticDatabase" is bound to copticDatabaseFile, the path of the content file,
  // and not to the CopticDatabase member of that name. miniGames is an ordered map because its
  // order counts, while stages is a std::map, sorted by name, so the order in which its entries
  // are written is not kept. Values of both expose their one member as "sceneName" through
  // VisitFields. RestartStage and RestartGame take a bool, the other three handlers take nothing.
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
      .Field("levelCelebration", &C::levelCelebration, "the won level's stars, over the map")
      .Field("stageCurtain", &C::stageCurtain, "what shows while the next stage loads")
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
  // Adds the types that the controller's levelButtonControllers, levelCelebration and stageCurtain
  // fields refer to.
  RegisterMap();
}

}  // namespace com::Orblin::Verdanta::Core
