/*
 * Writes a slot's texts to its labels, giving the glyph and its faint copy the same string; an
 * unset label is skipped.
 */
#include "game/study/LetterNameHolder.h"

#include "engine/ui/TextLabel.h"

namespace com::Orblin::Verdanta::Study {

void LetterNameHolder::SetLetterText(const std::string& value) {
  if (letterText) letterText->SetText(value);
  if (hiddenText) hiddenText->SetText(value);
}

void LetterNameHolder::SetNameText(const std::string& value) {
  if (letterNameText) letterNameText->SetText(value);
}

}  // namespace com::Orblin::Verdanta::Study
