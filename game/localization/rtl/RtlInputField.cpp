/*
 * Mirrors the input field into `rtlText`: creation looks up the field on the same object and adds
 * a listener, and each value it reports is then copied over whole and unchanged.
 */
#include "game/localization/rtl/RtlInputField.h"

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace Varnox::RtlTextLocalization {

void RtlInputField::OnCreate() {
  Listen();
}

void RtlInputField::Listen() {
  mInputField = GetComponent<engine::InputField>();
  if (mInputField)
    mInputField->onValueChanged.AddListener(
        [this](const std::string& value) { OnInputValueChanged(value); });
}

void RtlInputField::OnInputValueChanged(const std::string& value) {
  if (!mInputField) Listen();
  if (rtlText) rtlText->text = value;
}

}  // namespace Varnox::RtlTextLocalization
