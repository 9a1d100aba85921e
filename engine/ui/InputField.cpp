/*
 * Keeps an edited text, its label and its placeholder in step. Typing, Backspace and callers meet
 * in SetText, which cuts, stores, shows and then reports; OnUpdate reads keys and presses while
 * the field is focused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// The first `limit` characters of `utf8`.
std::string CutToCharacters(std::string utf8, int limit) {
  if (limit <= 0) return utf8;
  std::size_t end = 0;
  // Steps over whole code points, so the cut does not split a multi-byte character.
  for (int taken = 0; taken < limit && end < utf8.size(); ++taken)
    end += Utf8::Next(std::string_view(utf8).substr(end)).length;
  utf8.resize(end);
  return utf8;
}

}  // namespace

void InputField::SetText(std::string value) {
  // Cut before comparing: typing at a full limit gives the old text back and raises no callback.
  value = CutToCharacters(std::move(value), characterLimit);
  if (value == text) return;
  text = std::move(value);
  Show();
  onValueChanged.Invoke(text);
}

void InputField::Append(std::string_view typed) {
  SetText(text + std::string(typed));
}

void InputField::Backspace() {
  if (text.empty()) return;
  // Drops all the bytes of the last character, such as two for a Cyrillic letter.
  SetText(text.substr(0, text.size() - Utf8::Split(text).back().size()));
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the callback, so an EndEdit called from inside it returns at once.
  focused_ = false;
  onEndEdit.Invoke(text);
}

void InputField::Show() {
  if (TextLabel* label = textComponent.get()) label->text = text;
  if (Graphic* shown = placeholder.get()) shown->SetEnabled(text.empty());
}

void InputField::OnStart() {
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
  Focus();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  const Input* input = world().FindService<Input>();
  if (!input) return;
  if (input->KeyDown(kBackspaceKey)) Backspace();
  if (input->KeyDown(kReturnKey)) EndEdit();
  // A press anywhere else ends the edit.
  RectTransform* rect = GetComponent<RectTransform>();
  if (input->pointerDown() && rect && !rect->ContainsScreenPoint(input->pointerPosition()))
    EndEdit();
}

}  // namespace engine
