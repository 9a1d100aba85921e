#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

// A 4x4 matrix, column-major as OpenGL takes it: m[column * 4 + row]. Points are columns, so
// (a * b) * p applies b first. Default-constructed it is the identity.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }
  const float* data() const { return m; }

  static constexpr Mat4 Identity() { return {}; }
  static Mat4 Translate(const Vec3& offset);
  // For a unit quaternion.
  static Mat4 Rotate(const Quat& rotation);
  static Mat4 Scale(const Vec3& scale);
  // Scale first, then rotation, then translation: the local-to-parent matrix of a transform.
  static Mat4 TRS(const Vec3& translation, const Quat& rotation, const Vec3& scale);

  // Projections from a left-handed view space (the camera looks along +z, y up) to OpenGL clip
  // space, where depth runs from -1 at the near plane to +1 at the far plane.
  static Mat4 Perspective(float fovYDegrees, float aspect, float near, float far);
  static Mat4 Ortho(float left, float right, float bottom, float top, float near, float far);
  // The view matrix (world to view space) of a camera at `eye` looking at `target`.
  static Mat4 LookAt(const Vec3& eye, const Vec3& target, const Vec3& up = Vec3::Up());

  // The zero matrix when this one is singular (a zero scale, say).
  Mat4 Inverse() const;
  Mat4 Transposed() const;

  // A point through the full matrix, divided by the resulting w (as for a projection).
  Vec3 MultiplyPoint(const Vec3& point) const;
  // A point through an affine matrix: rotation, scale and translation, no w.
  Vec3 MultiplyPoint3x4(const Vec3& point) const;
  // A direction: rotation and scale only.
  Vec3 MultiplyVector(const Vec3& vector) const;

  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  friend Vec4 operator*(const Mat4& a, const Vec4& v);
};

}  // namespace engine
