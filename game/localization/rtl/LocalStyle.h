#pragma once

#include <string>

#include "engine/core/Callbacks.h"
#include "engine/math/Color.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLabel.h"

namespace Varnox::RtlTextLocalization {

// What our label can vary in a language's face: its size, line spacing and base direction.
struct LocalFontStyle {
  float fontSize = 32.0f;
  float lineSpacing = 1.0f;
  engine::TextDirectionSetting direction = engine::TextDirectionSetting::Auto;
  template <class V>
  void VisitFields(V& visit) {
    visit("fontSize", fontSize);
    visit("lineSpacing", lineSpacing);
    visit("direction", direction);
  }
};

// How a language's glyphs are painted: face colour and outline.
struct LocalFontMaterial {
  engine::Color color = engine::Color::White();
  float outlineWidth = 0.0f;
  engine::Color outlineColor = engine::Color::Black();
  template <class V>
  void VisitFields(V& visit) {
    visit("color", color);
    visit("outlineWidth", outlineWidth);
    visit("outlineColor", outlineColor);
  }
};

// One language's overrides of a label's look, plus callbacks for anything else.
struct LocalStyle {
  std::string local;
  bool OverrideAlignment = false;
  engine::TextAlignment alignment;
  bool OverrideFontStyle = false;
  LocalFontStyle fontStyle;
  bool OverrideFontMaterial = false;
  LocalFontMaterial fontMaterial;
  engine::Callbacks<> events;

  template <class V>
  void VisitFields(V& visit) {
    visit("local", local);
    visit("OverrideAlignment", OverrideAlignment);
    visit("alignment", alignment);
    visit("OverrideFontStyle", OverrideFontStyle);
    visit("fontStyle", fontStyle);
    visit("OverrideFontMaterial", OverrideFontMaterial);
    visit("fontMaterial", fontMaterial);
    visit("events", events);
  }
};

}  // namespace Varnox::RtlTextLocalization
