#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class InputField;
class TextLabel;
}  // namespace engine

namespace Varnox::RtlTextLocalization {

// Shows what is typed into the input field on its object in `rtlText`, shaped and right to
// left.
class RtlInputField : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> rtlText;

  void OnCreate() override;

 private:
  void Listen();
  void OnInputValueChanged(const std::string& value);

  engine::Ref<engine::InputField> mInputField;
};

}  // namespace Varnox::RtlTextLocalization
