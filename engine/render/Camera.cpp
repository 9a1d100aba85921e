/*
 * Converts points between world, camera, viewport and reference-screen space, and builds the
 * matrices for the same view. Screen conversions pass through viewport fractions.
 * WorldToViewportPoint and ViewportToCameraPoint apply the projection in opposite directions
 * without using projectionMatrix, so a change to the projection must be made in all three.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Letterbox.h"

namespace engine {

Camera* Camera::Main(const World& world) {
  // Game code asks several times a frame: the search reuses one buffer.
  static thread_local std::vector<Camera*> cameras;
  world.FindObjectsOfType(cameras);
  Camera* fallback = nullptr;
  const Scene* active = &world.activeScene();
  for (Camera* camera : cameras) {
    if (!camera->isActiveAndEnabled() || !camera->object().CompareTag(kMainCameraTag)) continue;
    // A match in the active scene ends the search; the first match elsewhere is kept in case none
    // follows.
    if (&camera->object().scene() == active) return camera;
    if (!fallback) fallback = camera;
  }
  return fallback;
}

Rect Camera::pixelRect() const {
  const Vec2 screen = Letterbox::ReferenceSize();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
          viewport.w * screen.y};
}

float Camera::aspect() const {
  const Rect rect = pixelRect();
  // An empty viewport counts as square, which avoids dividing by zero here. The left half of the
  // screen gives 640 / 720, about 0.89.
  return rect.height != 0 && rect.width != 0 ? rect.width / rect.height : 1.0f;
}

bool Camera::DrawsLayer(int layer) const {
  // The range test comes first because shifting by 32 or more is undefined. A mask of 5 draws
  // layers 0 and 2.
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0;
}

Mat4 Camera::worldToCameraMatrix() const {
  // This inverts the camera's placement: the translation is undone first, then the rotation, whose
  // inverse is its transpose.
  return Mat4::Rotate(transform().rotation()).Transposed() *
         Mat4::Translate(-transform().position());
}

Mat4 Camera::projectionMatrix() const {
  if (!orthographic) return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const float halfWidth = orthographicSize * aspect();
  return Mat4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                     farClipPlane);
}

Vec3 Camera::ViewportToCameraPoint(Vec2 viewportPoint, float depth) const {
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
  // Fractions 0 to 1 become -1 to 1 before scaling. With orthographicSize 5 and aspect 16:9, x = 1
  // lands about 8.89 units right.
  return {(viewportPoint.x * 2 - 1) * halfHeight * aspect(), (viewportPoint.y * 2 - 1) * halfHeight,
          depth};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
  // A perspective view widens with distance: at 60 degrees and z = 10, half the height is about
  // 5.77.
  const float halfHeight =
      orthographic ? orthographicSize : local.z * std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
  return {(local.x / (halfHeight * aspect()) + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f,
          local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewportPoint) const {
  const Vec3 local = ViewportToCameraPoint(viewportPoint.ToVec2(), viewportPoint.z);
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Rect rect = pixelRect();
  return {rect.width != 0 ? (screen.x - rect.x) / rect.width : 0.0f,
          rect.height != 0 ? (screen.y - rect.y) / rect.height : 0.0f, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewportPoint) const {
  const Rect rect = pixelRect();
  return {rect.x + viewportPoint.x * rect.width, rect.y + viewportPoint.y * rect.height,
          viewportPoint.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
  const Vec3 origin = ViewportToWorldPoint(Vec3{viewportPoint.x, viewportPoint.y, nearClipPlane});
  if (orthographic) return {origin, transform().forward()};
  // Rotating the point at depth 1 without adding the position leaves a direction.
  const Vec3 through = transform().rotation() * ViewportToCameraPoint(viewportPoint, 1.0f);
  return {origin, through.Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(Vec3(screen)).ToVec2());
}

}  // namespace engine
