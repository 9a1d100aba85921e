/*
 * Polls the settings store every frame and switches the message only when its visible state
 * differs from the save-failed flag.
 */
#include "game/core/SaveFailedNotice.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"

namespace com::Orblin::Verdanta::Core {

void SaveFailedNotice::OnUpdate() {
  const bool failing = world().Service<engine::SettingsStore>().saveFailed();
  if (message && message->activeSelf() != failing) message->SetActive(failing);
}

}  // namespace com::Orblin::Verdanta::Core
