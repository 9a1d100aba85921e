#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
}

// The start scene's button: opens "Main" once.
class GotoMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> fadeImage;
  bool pressed = false;

  void OnStart() override;
  void LoadMap();

 private:
  engine::Sequence OpenMap();
};
