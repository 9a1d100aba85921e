#pragma once

#include "engine/sequence/Behaviour.h"

// A letter that hops left and right, one jump of random height every few seconds.
class LetterJumping_UIEffect : public engine::Behaviour {
 public:
  static constexpr float kWait = 1.5f;
  static constexpr float kHopLength = 1;
  static constexpr float kStride = 100;
  static constexpr float kLowest = 50;
  static constexpr float kHighest = 100;

  void OnEnable() override;

 private:
  engine::Sequence HopLoop();
  void Hop(float stride);

  engine::SequenceHandle loop_;
};
