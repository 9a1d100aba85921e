#pragma once

#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"
#include "engine/ui/PointerDownHandler.h"

namespace engine {
class Animator;
}

namespace MinigamesDemo {

// A big push button: a finger on it plays "Pressed", raises onClick, and a frame later goes
// back to "Normal". A second press before then is ignored.
class ClawCraneButton : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Callbacks<> onClick;

  void OnPointerDown(const engine::PointerEvent& event) override;
  bool releasing() const { return static_cast<bool>(release_); }

 private:
  engine::Sequence Release();

  engine::SequenceHandle release_;
};

}  // namespace MinigamesDemo
