#include "game/minigames/hatmemory/LetterModelSet.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "game/core/GameController.h"
#include "game/minigames/hatmemory/HatMemoryGame_LevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void LetterModelSet::OnCreate() {
  const Core::GameController* controller = Core::GameController::Instance.get();
  if (!controller || !levelManager) return;
  if (!model || !model->GetComponent<engine::MeshFilter>()) {
    engine::Log::Error(object().Path() + ": LetterModelSet.model needs a MeshFilter");
    return;
  }
  auto& letters = levelManager->letters;
  for (const auto& entry : controller->copticDatabase.letters) {
    if (letters.contains(entry.key)) continue;
    engine::Object& copy = world().Instantiate(*model, &transform());
    copy.SetActive(false);
    copy.SetName(entry.key);
    copy.GetComponent<engine::MeshFilter>()->mesh = engine::MeshAsset{entry.key, nullptr};
    letters[entry.key].letterModel = copy;
  }
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
