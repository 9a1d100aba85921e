/*
 * Draws a two-point line from the rod's tip to a given point, both at z = 0, and keeps it hidden
 * until RenderLine first asks for it.
 */
#include "game/minigames/fishing/RopeRendrer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void RopeRendrer::OnCreate() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  if (!lineRenderer) return;
  lineRenderer->startWidth = lineWidth;
  lineRenderer->SetEnabled(false);
}

void RopeRendrer::RenderLine(const engine::Vec3& renderPosition, bool enableRender) {
  if (!lineRenderer) return;
  if (!enableRender) {
    lineRenderer->SetPositionCount(0);
    lineRenderer->SetEnabled(false);
    return;
  }
  lineRenderer->SetEnabled(true);
  lineRenderer->SetPositionCount(2);
  if (!startPosition) return;
  // The tip object itself is moved to z = 0, not only the drawn point.
  engine::Vec3 tip = startPosition->position();
  tip.z = 0;
  startPosition->SetPosition(tip);
  lineRenderer->SetPosition(0, tip);
  lineRenderer->SetPosition(1, {renderPosition.x, renderPosition.y, 0});
}
