#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Letterbox.h"

namespace engine {
namespace {

struct FitCase {
  int width, height;
  PixelViewport expected;
};

TEST(LetterboxTest, FitsTheReferenceScreenCentred) {
  const FitCase cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // the reference itself
      {2560, 1440, {0, 0, 2560, 1440}},   // high density, same shape
      {1920, 1200, {0, 60, 1920, 1080}},  // taller: bars above and below
      {1000, 1000, {0, 218, 1000, 563}},  // square
      {2000, 720, {360, 0, 1280, 720}},   // wider: bars left and right
      {640, 361, {0, 0, 640, 360}},       // an odd pixel left over
  };
  for (const FitCase& c : cases) {
    const Letterbox box(c.width, c.height);
    EXPECT_EQ(box.viewport(), c.expected) << c.width << "x" << c.height;
  }
}

TEST(LetterboxTest, DegenerateDrawablesStillMap) {
  const Letterbox box(0, 0);
  EXPECT_GT(box.viewport().width, 0);
  EXPECT_GT(box.viewport().height, 0);
  const Vec2 mapped = box.DrawableToReference({0, 0});
  EXPECT_TRUE(std::isfinite(mapped.x) && std::isfinite(mapped.y));
}

TEST(LetterboxTest, DrawableAndReferencePointsMapBothWays) {
  const Letterbox box(1920, 1200);
  EXPECT_EQ(box.ReferenceToDrawable(Vec2{0, 0}), (Vec2{0, 60}));
  EXPECT_EQ(box.ReferenceToDrawable(Vec2{1280, 720}), (Vec2{1920, 1140}));
  for (const Vec2 point : {Vec2{0, 0}, Vec2{640, 360}, Vec2{1279, 1}, Vec2{-20, 800}}) {
    const Vec2 back = box.DrawableToReference(box.ReferenceToDrawable(point));
    EXPECT_NEAR(back.x, point.x, 1e-3f);
    EXPECT_NEAR(back.y, point.y, 1e-3f);
  }
  // In the bar below the picture: below the reference screen.
  EXPECT_LT(box.DrawableToReference({960, 10}).y, 0);
}

TEST(LetterboxTest, WindowPointsFlipAndScaleForHighDensity) {
  // A 960x600 window whose drawable has twice the pixels.
  const Letterbox box(1920, 1200);
  const Vec2 window{960, 600};
  // The window's top-left corner is above the picture's top-left corner (the bar).
  EXPECT_EQ(box.WindowToReference({0, 30}, window), (Vec2{0, 720}));
  EXPECT_EQ(box.WindowToReference({480, 300}, window), (Vec2{640, 360}));
  EXPECT_EQ(box.WindowToReference({960, 570}, window), (Vec2{1280, 0}));
}

TEST(LetterboxTest, ReferenceRectanglesRoundToWholePixels) {
  const Letterbox box(1920, 1200);
  EXPECT_EQ(box.ReferenceToDrawable(640, 0, 640, 720), (PixelViewport{960, 60, 960, 1080}));
  EXPECT_EQ(Letterbox().ReferenceToDrawable(0.4f, 0.6f, 100, 100), (PixelViewport{0, 1, 100, 100}));
}

}  // namespace
}  // namespace engine
