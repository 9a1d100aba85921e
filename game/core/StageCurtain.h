#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class CanvasGroup;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// What shows while one stage's scene goes and the next one loads: the sky with its clouds and
// the coming stage's name, instead of an empty screen. Covers at once; lifts with a short fade
// once the next scene is there. It never takes a touch.
class StageCurtain : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::TextLabel> stageName;

  void Cover(const std::string& name);
  void Lift();
  bool covering() const { return covering_; }

 private:
  engine::Sequence FadeOut();

  engine::SequenceHandle fading_;
  bool covering_ = false;
};

}  // namespace com::Orblin::Verdanta::Core
