#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/render/Ray.h"

namespace engine {

class World;

// A view of the world. It looks along its transform's forward (+z), y up, and draws into its
// viewport: a part of the 1280×720 reference screen given in fractions (0, 0, 1, 1 is all of
// it). Screen points are reference pixels from the bottom left, y up; a screen point's z is the
// distance in front of the camera, in world units, along its forward axis.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // The enabled camera tagged "MainCamera", preferring one in the active scene over those in
  // other scenes; none when there is no such camera.
  static Camera* Main(const World& world);

  bool orthographic = false;
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize = 5.0f;
  // The vertical field of view in degrees, for perspective cameras.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras draw in increasing depth; later ones over earlier ones.
  float depth = 0.0f;
  // x, y, width, height as fractions of the screen.
  Vec4 viewport{0, 0, 1, 1};
  bool clearColor = true;
  bool clearDepth = true;
  Color backgroundColor{0.49f, 0.78f, 0.94f, 1.0f};
  // Object layers this camera draws: bit n for layer n.
  int cullingMask = -1;

  Rect viewportRect() const { return {viewport.x, viewport.y, viewport.z, viewport.w}; }
  void SetViewportRect(const Rect& rect) { viewport = {rect.x, rect.y, rect.width, rect.height}; }
  // The viewport in reference pixels.
  Rect pixelRect() const;
  float aspect() const;
  bool DrawsLayer(int layer) const;

  // World to camera space (camera at the origin looking along +z); scale is ignored.
  Mat4 worldToCameraMatrix() const;
  // Camera space to OpenGL clip space.
  Mat4 projectionMatrix() const;
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ScreenToWorldPoint(Vec2 screen, float depth) const {
    return ScreenToWorldPoint(Vec3{screen.x, screen.y, depth});
  }
  // Viewport points are fractions of the viewport, (0, 0) its bottom-left corner.
  Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewportPoint) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewportPoint) const;

 private:
  // The camera-space point at `depth` seen through a viewport point.
  Vec3 ViewportToCameraPoint(Vec2 viewportPoint, float depth) const;
};

}  // namespace engine
