#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames {

// One entry of a mini-game's `letters`: the template copied whenever the letter is shown.
struct LetterData {
  engine::Ref<engine::Object> letterModel;
  template <class V>
  void VisitFields(V& visit) {
    visit("letterModel", letterModel);
  }
};

}  // namespace com::Orblin::Verdanta::MiniGames
