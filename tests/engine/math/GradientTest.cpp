/*
 * Checks colour gradients, whose colour keys and alpha keys are two separate lists, each evaluated
 * at the same time and then joined. Outside its keys a list holds its nearest end value, and an
 * empty list stands for white or for full alpha.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

struct GradientSample {
  float time;
  Color expected;
};

TEST(GradientEvaluate, BlendsColourAndAlphaKeysSeparately) {
  // Alpha keys list the alpha first and the time second. At 0.25 the colour is halfway from red to
  // blue, while alpha, running over the whole range, is 0.75.
  const Gradient gradient({{Color::Red(), 0}, {Color::Blue(), 0.5f}, {Color::White(), 1}},
                          {{1, 0}, {0, 1}});
  const GradientSample samples[] = {
      {0, {1, 0, 0, 1}},
      {0.25f, {0.5f, 0, 0.5f, 0.75f}},
      {0.5f, {0, 0, 1, 0.5f}},
      {0.75f, {0.5f, 0.5f, 1, 0.25f}},
      {1, {1, 1, 1, 0}},
      // Held outside the keys.
      {-3, {1, 0, 0, 1}},
      {4, {1, 1, 1, 0}},
  };
  for (const GradientSample& s : samples)
    EXPECT_EQ(gradient.Evaluate(s.time), s.expected) << s.time;
}

TEST(GradientEvaluate, KeysMayComeInAnyOrderAndNeedNotCoverTheRange) {
  // The keys are given backwards and come out sorted by time. The single alpha key applies
  // everywhere, and 0.5 is midway between 0.2 and 0.8, so green is at half.
  const Gradient gradient({{Color::Green(), 0.8f}, {Color::Black(), 0.2f}}, {{0.5f, 0.6f}});
  EXPECT_EQ(gradient.Evaluate(0), Color::Black().WithAlpha(0.5f));
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0, 0.5f, 0, 0.5f}));
  EXPECT_EQ(gradient.Evaluate(1), Color::Green().WithAlpha(0.5f));
  ASSERT_EQ(gradient.colorKeys().size(), 2u);
  EXPECT_EQ(gradient.colorKeys()[0].time, 0.2f);
}

TEST(GradientEvaluate, MissingKeysMeanOpaqueWhite) {
  // Each list falls back on its own: with an alpha key alone, the colour is still white.
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
  EXPECT_EQ(Gradient({}, {{0.25f, 0}}).Evaluate(0.3f), Color::White().WithAlpha(0.25f));
  // Colour keys carry no alpha of their own.
  EXPECT_EQ(Gradient({{Color::Clear(), 0}}, {}).Evaluate(0.3f), Color::Black());
}

}  // namespace
}  // namespace engine
