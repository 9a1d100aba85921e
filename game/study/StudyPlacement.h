#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"

namespace com::Orblin::Verdanta::Study {

// Where an object is now, its UI layout brought up to date first (an element moved or made
// this frame has not been laid out yet).
inline engine::Vec3 WorldPosition(engine::Transform& transform) {
  if (auto* rect = transform.object().GetComponent<engine::RectTransform>()) rect->SyncChain();
  return transform.position();
}

// Puts an object at a world point; a UI element through its layout, so the next one keeps it.
inline void PlaceAt(engine::Transform& transform, const engine::Vec3& position) {
  if (auto* rect = transform.object().GetComponent<engine::RectTransform>())
    rect->SetPosition(position);
  else
    transform.SetPosition(position);
}

}  // namespace com::Orblin::Verdanta::Study
