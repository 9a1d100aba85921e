/*
 * Keeps the table of named tween properties and converts authored values to the Vec4 form they
 * travel in. Register passes each new property to Add, and Find serves the lookups made when a
 * step is built.
 */
#include "engine/tween/TweenProperties.h"

#include "engine/core/FieldReader.h"

namespace engine {

TweenProperties& TweenProperties::Global() {
  static TweenProperties properties;
  return properties;
}

const TweenProperty* TweenProperties::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::string TweenProperties::names() const {
  std::string text;
  for (const auto& property : properties_) text += (text.empty() ? "" : ", ") + property->name;
  return text;
}

void TweenProperties::Add(TweenProperty property) {
  // Each property has its own heap allocation, so the pointers in byName_ and those returned by
  // Find stay valid when the vector grows.
  properties_.push_back(std::make_unique<TweenProperty>(std::move(property)));
  byName_.emplace(properties_.back()->name, properties_.back().get());
}

// Each case seeds its typed local from the current value, so whatever the reader leaves untouched
// carries over.
void ReadTweenValue(FieldReader& reader, TweenValueKind kind, Vec4& value) {
  switch (kind) {
    case TweenValueKind::Float: {
      float v = value.x;
      reader.Read(v);
      value = tweenvalue::ToVec4(v);
      return;
    }
    case TweenValueKind::Vec2: {
      Vec2 v = tweenvalue::FromVec4<Vec2>(value);
      reader.Read(v);
      value = tweenvalue::ToVec4(v);
      return;
    }
    case TweenValueKind::Vec3: {
      Vec3 v = tweenvalue::FromVec4<Vec3>(value);
      reader.Read(v);
      value = tweenvalue::ToVec4(v);
      return;
    }
    case TweenValueKind::Color: {
      Color v = tweenvalue::FromVec4<Color>(value);
      reader.Read(v);
      value = tweenvalue::ToVec4(v);
      return;
    }
  }
}

}  // namespace engine
