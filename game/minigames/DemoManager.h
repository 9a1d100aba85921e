#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The 3D mini-games' letter models, by letter key.
class DemoManager {
 public:
  struct LetterData {
    // Template of the letter's 3D model.
    engine::Ref<engine::Object> letterModel;
    template <class V>
    void VisitFields(V& visit) {
      visit("letterModel", letterModel);
    }
  };
};
