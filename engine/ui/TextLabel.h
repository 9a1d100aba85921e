#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// Authored as numbers: 0 from the first strong character, 1 left to right, 2 right to left.
enum class TextDirectionSetting { Auto, LeftToRight, RightToLeft };

// A text in its box, laid out by the UI's text engine: Arabic is shaped and ordered right to
// left, Coptic and Latin come from their own fonts, lines wrap at the box's width. Layouts are
// cached, so a steady label shapes nothing.
class TextLabel : public Graphic {
 public:
  std::string text;
  float fontSize = 32.0f;
  TextAlignment alignment;
  bool wrap = true;
  float lineSpacing = 1.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();
  TextDirectionSetting direction = TextDirectionSetting::Auto;

  const std::string& textValue() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  // The layout as it is drawn now (canvas scale included).
  const TextLayout& Layout();
  void Draw(UiPainter& painter, float alpha) override;

 private:
  TextStyle Style(float scale) const;
};

}  // namespace engine
