#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// The shape of an animatable property's value, which decides how authored values are read.
enum class TweenValueKind { Float, Vec2, Vec3, Color };

// A property bound to one object: what authored animations and clips read and write. Values
// travel as Vec4 (x first); `lifeline` is the owner's (the transform's or the component's).
struct BoundProperty {
  std::function<Vec4()> get;
  std::function<void(const Vec4&)> set;
  const void* key = nullptr;
  std::shared_ptr<Lifeline> lifeline;
};

struct TweenProperty {
  std::string name;
  TweenValueKind kind = TweenValueKind::Float;
  // Euler angles in degrees: tweens to them turn the short way round.
  bool angles = false;
  // The type name used in messages when an object lacks the owner ("Transform", "Image").
  std::string ownerName;
  std::function<std::optional<BoundProperty>(Object&)> bind;
};

// The named properties that authored animations and animation clips may change. The engine
// registers the transform's; other modules add their own, one line each:
//   TweenProperties::Global().Register<float, Image>("alpha", &Image::alpha, &Image::SetAlpha);
class TweenProperties {
 public:
  static TweenProperties& Global();

  // `C` is Transform or a component type found on the object; `get` and `set` are member
  // functions or callables taking a C&. A second registration of a name is ignored.
  template <class V, class C, class Get, class Set>
  void Register(std::string name, std::string ownerName, Get get, Set set, bool angles = false) {
    if (Find(name)) return;
    TweenProperty property{name, KindOf<V>(), angles, std::move(ownerName), nullptr};
    property.bind = [get, set](Object& object) -> std::optional<BoundProperty> {
      C* owner = Owner<C>(object);
      if (!owner) return std::nullopt;
      return BoundProperty{
          [owner, get] { return tweenvalue::ToVec4(static_cast<V>(std::invoke(get, *owner))); },
          [owner, set](const Vec4& v) { std::invoke(set, *owner, tweenvalue::FromVec4<V>(v)); },
          owner, owner->lifeline()};
    };
    Add(std::move(property));
  }

  const TweenProperty* Find(std::string_view name) const;
  // Every registered name, for messages that list what exists.
  std::string names() const;

 private:
  template <class V>
  static constexpr TweenValueKind KindOf() {
    if constexpr (std::is_same_v<V, float>) return TweenValueKind::Float;
    if constexpr (std::is_same_v<V, Vec2>) return TweenValueKind::Vec2;
    if constexpr (std::is_same_v<V, Vec3>) return TweenValueKind::Vec3;
    if constexpr (std::is_same_v<V, Color>) return TweenValueKind::Color;
  }
  template <class C>
  static C* Owner(Object& object) {
    if constexpr (std::is_same_v<C, Transform>) {
      return &object.transform();
    } else {
      return object.GetComponent<C>();
    }
  }
  void Add(TweenProperty property);

  std::vector<std::unique_ptr<TweenProperty>> properties_;
  std::unordered_map<std::string, const TweenProperty*> byName_;
};

// Reads an authored value of the property's kind: a number, two or three numbers, or a colour.
class FieldReader;
void ReadTweenValue(FieldReader& reader, TweenValueKind kind, Vec4& value);

}  // namespace engine
