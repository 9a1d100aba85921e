#pragma once

#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {

class Graphic;
class TextLabel;

// A one-line text the player edits. `textComponent` shows the text, `placeholder` shows while
// it is empty. Every change of the text calls `onValueChanged` with the new text; a tap
// focuses it, and while focused Backspace deletes the last character and Return ends the edit
// (`onEndEdit`). Limits count characters (code points), not bytes.
class InputField : public Component, public PointerClickHandler {
 public:
  static constexpr int kBackspaceKey = 8;
  static constexpr int kReturnKey = 13;

  std::string text;
  Ref<TextLabel> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  Callbacks<std::string> onValueChanged;
  Callbacks<std::string> onEndEdit;

  const std::string& textValue() const { return text; }
  // Cut to the limit; calls onValueChanged when the text changes.
  void SetText(std::string value);
  // Typed text (UTF-8), added at the end as far as the limit allows.
  void Append(std::string_view typed);
  void Backspace();
  bool focused() const { return focused_; }
  void Focus() { focused_ = interactable; }
  void EndEdit();

  void OnPointerClick(const PointerEvent& event) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Show();

  bool focused_ = false;
};

}  // namespace engine
