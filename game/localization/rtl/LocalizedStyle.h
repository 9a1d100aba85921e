#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "game/localization/rtl/LocalStyle.h"

namespace engine {
class TextLabel;
}

namespace Varnox::RtlTextLocalization {

// Gives the label on its object the look authored for the current language; a language without
// an entry leaves the look as it is. Follows the language from its first start until destroyed.
class LocalizedStyle : public engine::Behaviour {
 public:
  bool fallbackToDefault = true;  // kept for authored data; a style has no fallback
  std::vector<LocalStyle> localStyles;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LocalizationManager_OnLocalizaionChanged(std::string local);

  engine::Ref<engine::TextLabel> mText;
};

}  // namespace Varnox::RtlTextLocalization
