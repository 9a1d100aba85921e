#include "game/RegisterGameComponents.h"

#include "game/core/GameController.h"
#include "game/localization/LocalizationManager.h"

namespace quillora {

void RegisterGameComponents() {
  com::Orblin::Verdanta::Core::RegisterCoreComponents();
  Varnox::Localization::RegisterLocalizationComponents();
}

}  // namespace quillora
