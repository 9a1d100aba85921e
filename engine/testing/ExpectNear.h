#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vec3.h"

namespace engine::testing {

// Each coordinate within `tolerance`, reported one by one when not.
inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
