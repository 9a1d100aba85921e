#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades a UI subtree (its alpha multiplies every graphic below it, nested groups multiply
// together) and can take it out of input: not interactable turns its buttons off, not blocking
// raycasts lets touches pass through to what is behind.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  float alphaValue() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
};

}  // namespace engine
