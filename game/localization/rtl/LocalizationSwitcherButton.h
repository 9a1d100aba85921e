#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class TextLabel;
}

namespace Varnox::RtlTextLocalization {

class LocalizedText;

// A button that moves the interface on to the next language of `localizedText`'s entries,
// wrapping round at the end.
class LocalizationSwitcherButton : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> rtlText;  // kept for the scene
  engine::Ref<LocalizedText> localizedText;

  void OnCreate() override;
  void OnClick();
  // The code after the current one; empty only when there is nothing to switch to.
  std::string GetNextLocal() const;
};

}  // namespace Varnox::RtlTextLocalization
