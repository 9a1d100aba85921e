#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace com::Orblin::Verdanta::Study {

// One slot of the Study row: the glyph, a faint copy of it that stays as the slot when the
// glyph flies off, and the letter's name.
class LetterNameHolder : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> hiddenText;
  // The first child of the holder's second child, where the ball lands.
  engine::Ref<engine::TextLabel> letterText;
  engine::Ref<engine::TextLabel> letterNameText;

  void SetLetterText(const std::string& value);
  void SetNameText(const std::string& value);
};

}  // namespace com::Orblin::Verdanta::Study
