/*
 * Evaluates every curve in a table at its two ends and at two points between, then passes the same
 * curves' names through EaseName and ParseEase. A curve added to the table is therefore covered by
 * both tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Expected results at a quarter and half of the way; the ends are the same for all curves.
// InOutQuad at a quarter, for example, is 2 * 0.25 * 0.25 = 0.125.
struct EaseCase {
  Ease ease;
  float quarter;
  float half;
};

// Hand-computed from the curves' formulas (back uses s = 1.70158, elastic a period of 1/3).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(EaseTest, EveryCurveMatchesItsFormulaAndLandsOnBothEnds) {
  for (const EaseCase& c : kCases) {
    // Adds the curve's name to a failure, which would otherwise show only numbers.
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 2e-6);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 2e-6);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
  }
}

TEST(EaseTest, NamesRoundTripCaseInsensitivelyAndUnknownOnesAreRefused) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(ParseEase(EaseName(c.ease)), c.ease);
  }
  EXPECT_EQ(ParseEase("inoutback"), Ease::InOutBack);
  // It begins with the valid name "OutQuad", so matching a prefix is not enough.
  EXPECT_EQ(ParseEase("OutQuadratic"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace engine
