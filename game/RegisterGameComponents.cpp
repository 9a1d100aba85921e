#include "game/RegisterGameComponents.h"

#include "game/core/GameController.h"
#include "game/core/MapComponents.h"
#include "game/effects/EffectsComponents.h"
#include "game/kit/RegisterKitComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/quiz/RegisterQuizComponents.h"

namespace quillora {

void RegisterGameComponents() {
  com::Orblin::Verdanta::Core::RegisterCoreComponents();
  com::Orblin::Verdanta::Core::RegisterMapComponents();
  Varnox::Localization::RegisterLocalizationComponents();
  RegisterKitComponents();
  RegisterEffectsComponents();
  com::Orblin::Verdanta::Quiz::RegisterQuizComponents();
}

}  // namespace quillora
