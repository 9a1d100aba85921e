#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class TextLabel;
}

namespace com::Orblin::Verdanta::Core {

// Labels of the settings and pause panels in English or Arabic. Any label may be left unset
// (a panel without a restart button, say).
class SettingsPanelHolder : public engine::Behaviour {
 public:
  // Authored; `resumeButtonText` is the vibration button's label.
  engine::Ref<engine::TextLabel> resumeButtonText;
  engine::Ref<engine::TextLabel> restartButtonText;
  engine::Ref<engine::TextLabel> homeButtonText;
  engine::Ref<engine::TextLabel> musicButtonText;
  engine::Ref<engine::TextLabel> voiceButtonText;
  engine::Ref<engine::TextLabel> langButtonText;

  std::string CurrentLocalizedLang = "EN";

  void OnLanguageChanged(std::string value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence FollowLanguage();
};

}  // namespace com::Orblin::Verdanta::Core
