/*
 * Builds transform, projection and view matrices, and multiplies, inverts and applies them. The
 * builders start from the identity and overwrite only the entries that differ, so untouched
 * entries matter as much as written ones. Elements are addressed as (row, column), which hides the
 * column-major storage. LookAt composes the other builders, and the affine point transform is the
 * vector transform plus the last column.
 */
#include "engine/math/Mat4.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

Mat4 Mat4::Translate(const Vec3& offset) {
  Mat4 result;
  result(0, 3) = offset.x;
  result(1, 3) = offset.y;
  result(2, 3) = offset.z;
  return result;
}

// Expands the quaternion rotation into the upper 3x3 block. A quarter turn about z has z = w =
// 0.707, so zz and wz are 0.5; entries (0, 0) and (0, 1) become 0 and -1, and (1, 0) becomes 1,
// taking the x axis to y.
Mat4 Mat4::Rotate(const Quat& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Mat4 result;
  result(0, 0) = 1 - 2 * (yy + zz);
  result(0, 1) = 2 * (xy - wz);
  result(0, 2) = 2 * (xz + wy);
  result(1, 0) = 2 * (xy + wz);
  result(1, 1) = 1 - 2 * (xx + zz);
  result(1, 2) = 2 * (yz - wx);
  result(2, 0) = 2 * (xz - wy);
  result(2, 1) = 2 * (yz + wx);
  result(2, 2) = 1 - 2 * (xx + yy);
  return result;
}

Mat4 Mat4::Scale(const Vec3& scale) {
  Mat4 result;
  result(0, 0) = scale.x;
  result(1, 1) = scale.y;
  result(2, 2) = scale.z;
  return result;
}

// Gives the same matrix as Translate * Rotate * Scale without the two full products.
Mat4 Mat4::TRS(const Vec3& translation, const Quat& rotation, const Vec3& scale) {
  Mat4 result = Rotate(rotation);
  const float factors[3] = {scale.x, scale.y, scale.z};
  for (int column = 0; column < 3; ++column) {
    // Multiplying on the right by a scale stretches whole columns: x scale 2 doubles the first
    // column, the image of the x axis.
    for (int row = 0; row < 3; ++row) result(row, column) *= factors[column];
  }
  // Set after scaling, so the translation itself is not scaled.
  result(0, 3) = translation.x;
  result(1, 3) = translation.y;
  result(2, 3) = translation.z;
  return result;
}

// Needs near and far to differ and a non-zero aspect. A 90 degree field of view gives focal 1,
// since tan(45 degrees) is 1.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float near, float far) {
  const float focal = 1.0f / std::tan(fovYDegrees * math::kDeg2Rad * 0.5f);
  Mat4 result;
  result(0, 0) = focal / aspect;
  result(1, 1) = focal;
  // These two terms give the required depths only after division by w. With near 1 and far 3 they
  // are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  result(2, 2) = (far + near) / (far - near);
  result(2, 3) = -2.0f * far * near / (far - near);
  result(3, 2) = 1.0f;  // w = view depth
  // Clears the identity's 1, so that w is the view depth alone.
  result(3, 3) = 0.0f;
  return result;
}

// Maps each range linearly to -1 to 1 and leaves w at 1. With left 0 and right 1280, x is scaled
// by 2 / 1280 and shifted by -1, so 0 goes to -1 and 1280 to 1. Each pair of limits must differ.
Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  Mat4 result;
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  result(2, 2) = 2.0f / (far - near);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(far + near) / (far - near);
  return result;
}

Mat4 Mat4::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
  // The camera's own matrix, inverted: its transpose rotation and the eye moved to the origin.
  const Mat4 rotation = Rotate(Quat::LookRotation(target - eye, up)).Transposed();
  // The translation applies first, so the rotation turns about the eye. Transposing inverts a pure
  // rotation, which spares a call to Inverse.
  return rotation * Translate(-eye);
}

Mat4 Mat4::Transposed() const {
  Mat4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) result(column, row) = (*this)(row, column);
  }
  return result;
}

Mat4 Mat4::Inverse() const {
  // Cofactor expansion through 2x2 sub-determinants of the top and bottom row pairs.
  const Mat4& a = *this;
  // The s values come from rows 0 and 1, the c values from rows 2 and 3; each s pairs with the c
  // of the complementary columns in the determinant.
  const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  Mat4 r;
  // Only an exact zero or a non-finite determinant ends here; a very small one still goes through
  // and yields large entries.
  if (determinant == 0 || !std::isfinite(determinant)) {
    for (float& value : r.m) value = 0;
    return r;
  }
  const float k = 1.0f / determinant;
  // Each entry is a cofactor with row and column swapped, divided by the determinant. Columns 0
  // and 1 use the c values and columns 2 and 3 the s values. For a diagonal of 2, 4, 5, 1, s0 is
  // 8, c5 is 5 and the determinant 40, so this entry is 4 * 5 / 40 = 0.5.
  r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return r;
}

// The resulting w must not be zero; with a Perspective matrix it is zero for points at view depth
// 0.
Vec3 Mat4::MultiplyPoint(const Vec3& point) const {
  const Vec4 clip = *this * Vec4{point.x, point.y, point.z, 1.0f};
  return Vec3(clip.x, clip.y, clip.z) / clip.w;
}

// Ignores the bottom row, so it matches MultiplyPoint only when that row is 0, 0, 0, 1.
Vec3 Mat4::MultiplyPoint3x4(const Vec3& point) const {
  return MultiplyVector(point) + Vec3((*this)(0, 3), (*this)(1, 3), (*this)(2, 3));
}

// Leaves out the last column, so translation has no effect; the result is not normalized and takes
// on any scale.
Vec3 Mat4::MultiplyVector(const Vec3& vector) const {
  const Mat4& a = *this;
  return {a(0, 0) * vector.x + a(0, 1) * vector.y + a(0, 2) * vector.z,
          a(1, 0) * vector.x + a(1, 1) * vector.y + a(1, 2) * vector.z,
          a(2, 0) * vector.x + a(2, 1) * vector.y + a(2, 2) * vector.z};
}

// Sums into a separate result, so assigning the product back to an operand works.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 result;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
      result(row, column) = sum;
    }
  }
  return result;
}

// Translation is weighted by v.w: a w of 1 moves the vector as a point, a w of 0 leaves it
// unmoved.
Vec4 operator*(const Mat4& a, const Vec4& v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace engine
