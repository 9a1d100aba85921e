#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/dictionary/PronunciationInfoData.h"

namespace com::Orblin::Verdanta::Core {

// One letter of the dictionary's grid: a capital letter's key and the notes shown for it.
class LetterButton_Dictionary : public engine::Component {
 public:
  std::string letterKey;
  // The first two are shown.
  std::vector<PronunciationInfoData> pronounciations;

  void OnLetterButtonPressed();
  void ChangeImageColor(const engine::Color& value);
};

}  // namespace com::Orblin::Verdanta::Core
