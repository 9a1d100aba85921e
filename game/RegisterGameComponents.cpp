/*
 * Gathers the registration of the game's features into one call. Each feature declares its own
 * registration function in its own header, and the single function here calls them one after
 * another: core and map first, then shared parts such as localization, settings and rewards, then
 * the minigames, and last trace, study and quiz. It takes no arguments, returns nothing and keeps
 * no state of its own, so a caller gets no result to check.
 */
#include "game/RegisterGameComponents.h"

#include "game/core/GameController.h"
#include "game/core/MapComponents.h"
#include "game/dictionary/RegisterDictionaryComponents.h"
#include "game/effects/EffectsComponents.h"
#include "game/hints/RegisterHintComponents.h"
#include "game/kit/RegisterKitComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/minigames/ballonroad/RegisterBallOnRoadComponents.h"
#include "game/minigames/branches/RegisterBranchesComponents.h"
#include "game/minigames/chicken/RegisterChickenComponents.h"
#include "game/minigames/colourballs/RegisterColourBallComponents.h"
#include "game/minigames/demo/RegisterDemoComponents.h"
#include "game/minigames/drawpath/RegisterDrawPathComponents.h"
#include "game/minigames/drivecar/RegisterDriveCarComponents.h"
#include "game/minigames/fishing/RegisterFishingComponents.h"
#include "game/minigames/flappybird/RegisterFlappyBirdComponents.h"
#include "game/minigames/hatmemory/RegisterHatMemoryComponents.h"
#include "game/minigames/holeandcolour/RegisterHoleAndColourComponents.h"
#include "game/minigames/miner/RegisterMinerComponents.h"
#include "game/minigames/plane/RegisterPlaneComponents.h"
#include "game/minigames/platformer/RegisterPlatformerComponents.h"
#include "game/minigames/rope/RegisterRopeComponents.h"
#include "game/minigames/soccershoot/RegisterSoccerShootComponents.h"
#include "game/minigames/trunkclimber/RegisterTrunkClimberComponents.h"
#include "game/quiz/RegisterQuizComponents.h"
#include "game/rewards/RegisterRewardsComponents.h"
#include "game/services/RegisterServiceComponents.h"
#include "game/settings/RegisterSettingsComponents.h"
#include "game/study/RegisterStudyComponents.h"
#include "game/trace/RegisterTraceComponents.h"

namespace quillora {

// A new feature needs two edits in this file, its include above and its call in this list; the
// include alone compiles without registering the feature from here.
void RegisterGameComponents() {
  com::Orblin::Verdanta::Core::RegisterCoreComponents();
  com::Orblin::Verdanta::Core::RegisterMapComponents();
  Varnox::Localization::RegisterLocalizationComponents();
  // Calls without a qualifier are found by ordinary lookup from namespace quillora outwards; the
  // others live in feature namespaces and have to be spelled in full.
  RegisterKitComponents();
  RegisterEffectsComponents();
  RegisterServiceComponents();
  com::Orblin::Verdanta::Core::RegisterSettingsComponents();
  RegisterRewardsComponents();
  RegisterDictionaryComponents();
  RegisterHintComponents();
  // The minigame namespaces do not follow the include folders, so take the qualifier from the
  // feature's header; Tovik, Belmun and Quarnel each hold more than one game.
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterHatMemoryComponents();
  com::Orblin::Verdanta::MiniGames::Demo::RegisterDemoComponents();
  com::Orblin::Verdanta::MiniGames::Belmun::RegisterBranchesComponents();
  RegisterTrunkClimberComponents();
  com::Orblin::Verdanta::MiniGames::Belmun::RegisterPlatformerComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterSoccerShootComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterDrawPathComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterHoleAndColourComponents();
  com::Orblin::Verdanta::MiniGames::Quarnel::RegisterChickenComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterDriveCarComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterFlappyBirdComponents();
  com::Orblin::Verdanta::MiniGames::Tovik::RegisterBallOnRoadComponents();
  com::Orblin::Verdanta::MiniGames::Belmun::RegisterPlaneComponents();
  com::Orblin::Verdanta::MiniGames::Belmun::RegisterFishingComponents();
  com::Orblin::Verdanta::MiniGames::Belmun::RegisterMinerComponents();
  com::Orblin::Verdanta::MiniGames::Quarnel::RegisterRopeComponents();
  RegisterColourBallComponents();
  RegisterTraceComponents();
  com::Orblin::Verdanta::Study::RegisterStudyComponents();
  com::Orblin::Verdanta::Quiz::RegisterQuizComponents();
}

}  // namespace quillora
