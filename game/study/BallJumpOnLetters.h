#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::Study {

// A ball that hops from glyph to glyph along the row, lighting each one as its letter is voiced,
// then fades away. Its object also carries a CanvasGroubAlphaAnim.
class BallJumpOnLetters : public engine::Behaviour {
 public:
  engine::Color gotoColor{1, 0.92156863f, 0.015686275f, 1};
  // The glyph labels to visit, in row order.
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::RectTransform> myRect;

  void OnStart() override;

  void JumpOnLetters(const std::vector<engine::Ref<engine::Transform>>& pointSended);
  engine::Sequence JumpOnLetters();

 private:
  engine::RectTransform* Rect();
};

}  // namespace com::Orblin::Verdanta::Study
