/*
 * Describes the map's components, the stage bar, the stage curtain and the start scene's button to
 * the engine's global registry. Each type gets a string name, and its public members are bound to
 * field and handler names through member pointers. The file keeps no state; everything ends up in
 * the registry.
 */
#include "game/core/MapComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/GotoMap.h"
#include "game/core/LevelButtonController.h"
#include "game/core/LevelCelebration.h"
#include "game/core/StageCurtain.h"
#include "game/core/UISpriteData.h"

namespace com::Orblin::Verdanta::Core {

// A chained Field or Handler belongs to the Register call that heads its chain. The compiler
// checks the member pointers but not the strings, so renaming a member leaves its registered name
// as it was.
void RegisterMapComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<LevelButtonController>("LevelButtonController")
      .Field("imageThumbnail", &LevelButtonController::imageThumbnail, "the word's picture")
      .Field("imageStars", &LevelButtonController::imageStars, "the star images, in order")
      .Field("levelNumberText", &LevelButtonController::levelNumberText, "the level number");
  // The celebration tests these references before using them, so an unset one only drops its part
  // of the show. The length of flyingStars caps how many stars fly.
  registry.Register<LevelCelebration>("LevelCelebration")
      .Field("flyingStars", &LevelCelebration::flyingStars, "star pictures that fly, inactive")
      .Field("starCounter", &LevelCelebration::starCounter, "the map counter's star they fly to")
      .Field("starCounterText", &LevelCelebration::starCounterText, "the counter's number")
      .Field("starSound", &LevelCelebration::starSound, "played as each star arrives")
      .Field("openSound", &LevelCelebration::openSound, "played as the next level opens");
  registry.Register<StageCurtain>("StageCurtain")
      .Field("canvasGroup", &StageCurtain::canvasGroup, "fades the curtain out")
      .Field("stageName", &StageCurtain::stageName, "the coming stage's name");
  registry.Register<UISpriteData>("UISpriteData")
      .Field("winnedLevelSprite", &UISpriteData::winnedLevelSprite, "background with stars")
      .Field("normalLevelSorite", &UISpriteData::normalLevelSorite, "background of other levels")
      .Field("currentLevelSprite", &UISpriteData::currentLevelSprite, "the current level's")
      .Field("emptyStar", &UISpriteData::emptyStar, "a star not earned")
      .Field("fullStar", &UISpriteData::fullStar, "a star earned");
  // GameStageUIHolder and GotoMap live in the global namespace, which unqualified lookup reaches
  // from here. The holder's language and current stage are run-time values and are left out.
  registry.Register<GameStageUIHolder>("GameStageUIHolder")
      .Field("playText", &GameStageUIHolder::playText, "stage names, siblings under one row")
      .Field("studyText", &GameStageUIHolder::studyText)
      .Field("quizText", &GameStageUIHolder::quizText)
      .Field("traceText", &GameStageUIHolder::traceText)
      .Field("skipButton", &GameStageUIHolder::skipButton, "shown for levels completed before")
      .Handler("OnSkipButtonPressed", &GameStageUIHolder::OnSkipButtonPressed);
  // `pressed` is not registered, so it starts from its default, false.
  registry.Register<GotoMap>("GotoMap")
      .Field("fadeImage", &GotoMap::fadeImage, "full-screen fade shown before the switch")
      .Handler("LoadMap", &GotoMap::LoadMap);
}

}  // namespace com::Orblin::Verdanta::Core
