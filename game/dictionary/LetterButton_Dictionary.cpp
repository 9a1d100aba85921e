/*
 * Forwards a press on a letter to the open dictionary panel, which calls back into
 * ChangeImageColor to mark the chosen button.
 */
#include "game/dictionary/LetterButton_Dictionary.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/Vibration.h"
#include "game/dictionary/DictionaryHolder.h"

namespace com::Orblin::Verdanta::Core {

void LetterButton_Dictionary::OnLetterButtonPressed() {
  // Comes before the panel lookup, so the press is felt even when no panel is open.
  Vibration::Vibrate(25);
  if (DictionaryHolder* holder = DictionaryHolder::instance.get()) {
    holder->LetterButtonPressed(*this);
  } else {
    engine::Log::Info("LetterButton_Dictionary: no dictionary is open");
  }
}

// A button without an Image is left as it is.
void LetterButton_Dictionary::ChangeImageColor(const engine::Color& value) {
  if (engine::Image* image = GetComponent<engine::Image>()) image->SetColor(value);
}

}  // namespace com::Orblin::Verdanta::Core
