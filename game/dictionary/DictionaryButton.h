#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

// The map's dictionary button: opens a fresh copy of the dictionary panel each time.
class DictionaryButton : public engine::Component {
 public:
  engine::Ref<engine::Object> dectionaryPrefab;
  engine::Ref<engine::Transform> parentHolder;
  engine::Ref<engine::Object> dictionary;

  void OndictionaryButtonPressed();
};
