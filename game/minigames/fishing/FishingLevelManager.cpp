#include "game/minigames/fishing/FishingLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/GameController.h"
#include "game/core/Utf8.h"
#include "game/minigames/fishing/HookMovement.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {

void FishingLevelManager::OnCreate() {
  if (!instance) instance = this;
}

void FishingLevelManager::OnStart() {
  isGameover = false;
  HookLetterGame::OnStart();
}

void FishingLevelManager::OnUpdate() {
  if (!refillOwed || (hook && !hook->canRotate)) return;
  refillOwed = false;
  FillEmptyLocations();
}

void FishingLevelManager::OnNeededLetter(const std::string& letterTag) {
  int index = -1;
  if (const Core::GameController* controller = Core::GameController::Instance.get()) {
    const std::vector<std::string> characters = Core::Utf8::Split(wordText());
    for (size_t i = 0; i < characters.size() && index < 0; ++i) {
      if (controller->GetCopticLetterKey(characters[i]) == letterTag)
        index = static_cast<int>(i) + 1;
    }
  }
  engine::Log::Info(letterTag + " REMOVED index : " + std::to_string(index));
}

// A new letter put where the hook is would be caught by the same cast, and so on through the
// word: the places are filled once the hook is back up.
void FishingLevelManager::RefillLocations() {
  refillOwed = true;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
