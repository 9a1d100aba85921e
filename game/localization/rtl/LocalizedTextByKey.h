#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class TextLabel;
}

namespace Varnox::RtlTextLocalization {

// Shows the manager's keyed text `key` in the current language. It follows the language from
// its first start until it is destroyed, also while disabled.
class LocalizedTextByKey : public engine::Behaviour {
 public:
  bool fallbackToDefault = true;
  std::string key;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LocalizationManager_OnLocalizaionChanged(std::string local);

  engine::Ref<engine::TextLabel> mText;
};

}  // namespace Varnox::RtlTextLocalization
