#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

// One kind of pooled object: `poolAmount` copies of `boolObj`, named `name`.
struct ObjectPoolItem {
  std::string name;
  int32_t poolAmount = 0;
  engine::Ref<engine::Object> boolObj;
  // More copies are made when every one is in use.
  bool shouldExpand = false;

  template <class V>
  void VisitFields(V& visit) {
    visit("name", name);
    visit("poolAmount", poolAmount);
    visit("boolObj", boolObj);
    visit("shouldExpand", shouldExpand);
  }
};

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
