#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
}

// Sits on a child of a branch and makes the branch (its parent) grow outwards, once, just
// after it first comes into the camera's view.
class BranchController : public engine::Behaviour {
 public:
  // Seconds of the growth.
  float timeScale = 1;
  float timeToWaitToScaleAfterBranchVisible = 0.2f;

  engine::Ref<engine::Object> temp;
  engine::Vec3 startScale;
  engine::Vec3 endScale;
  bool disableCheck = false;
  float lengthToScale = 0;

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool Visible() const;
  engine::Sequence Grow();
};
