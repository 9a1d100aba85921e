#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

// Hands this object's plane (position and up direction) to the shared materials of a set of
// renderers every frame, as "_PlanePos" and "_PlaneNormal", for a clipping shader.
class ClipingPlane : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  // Keep the plane aligned with the ground below it.
  bool followGravity = false;

  void OnUpdate() override;
  // Turns the plane onto the surface straight below; stays as it is when there is none.
  void RotatePlane();
};
