#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// The line from the rod's tip to the hook, drawn by the line renderer on the hook.
class RopeRendrer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  // The rod's tip.
  engine::Ref<engine::Transform> startPosition;
  float lineWidth = 0.1f;

  void OnCreate() override;

  // Draws the line from the rod's tip to `renderPosition`, or hides it.
  void RenderLine(const engine::Vec3& renderPosition, bool enableRender);
};
