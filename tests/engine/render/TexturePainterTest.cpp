/*
 * Checks painting on a TexturePainter canvas and measuring the result with TextureCoverage. Brush
 * strokes are placed in coordinates from 0 to 1 across the canvas, while the brush radius is in
 * pixels. Coverage then compares the canvas with a trace of the same size and gives the share of
 * the trace's visible pixels that were painted, from 0 to 1. The painter lives in a test world
 * that each fixture builds anew, so no test sees the paint of another.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/TexturePainter.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

constexpr int kSize = 64;

// The letter stand-in: its left half opaque, the right half transparent.
Texture HalfOpaqueTrace() {
  Texture trace(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x)
      trace.SetPixel(x, y, x < kSize / 2 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0});
  }
  return trace;
}

// The canvas size is set before any test paints or asks for the canvas. The world owns the
// painter, so the plain pointer is valid as long as harness_ lives.
class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    painter_ = &harness_.world().CreateObject("Canvas").AddComponent<TexturePainter>();
    painter_->width = kSize;
    painter_->height = kSize;
  }

  testing::World harness_;
  TexturePainter* painter_ = nullptr;
  Brush brush_{Color::Red(), 8, true};
};

TEST_F(Painting, CanvasStartsTransparentInTheTraceFormat) {
  const Texture& canvas = *painter_->canvas();
  EXPECT_EQ(canvas.width(), kSize);
  EXPECT_EQ(canvas.format(), TextureFormat::Rgba8);
  EXPECT_EQ(canvas.GetPixel(10, 10), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(TextureCoverage::Compute(HalfOpaqueTrace(), canvas), 0.0f);
}

// The dab is centred on 0.5 × 64 = 32 with radius 8. The offset (6, 6) is about 8.5 away, outside
// the circle though within 8 on each axis.
TEST_F(Painting, HardDabCoversItsDiscOnly) {
  painter_->PaintAt({0.5f, 0.5f}, brush_);
  const Texture& canvas = *painter_->canvas();
  EXPECT_EQ(canvas.GetPixel(32, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(canvas.GetPixel(32 + 7, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(canvas.GetPixel(32 + 9, 32).a, 0);
  EXPECT_EQ(canvas.GetPixel(32 + 6, 32 + 6).a, 0);  // outside the circle, inside its box
  EXPECT_FALSE(canvas.dirty().empty());
}

TEST_F(Painting, DabsOverTheEdgeAreClippedToTheCanvas) {
  // The centre lies at about (-3.2, 65.3), off the canvas, but the top left pixel is only some 4
  // pixels away and gets painted.
  painter_->PaintAt({-0.05f, 1.02f}, brush_);
  // This dab misses the canvas entirely. Were its centre clamped to the edge instead, it would
  // colour the top right corner checked below.
  painter_->PaintAt({5, 5}, brush_);
  EXPECT_EQ(painter_->canvas()->GetPixel(0, kSize - 1).a, 255);
  EXPECT_EQ(painter_->canvas()->GetPixel(kSize - 1, kSize - 1).a, 0);
}

TEST_F(Painting, SoftBrushFadesTowardsItsRim) {
  painter_->PaintAt({0.5f, 0.5f}, {Color::White(), 10, false});
  const Texture& canvas = *painter_->canvas();
  EXPECT_GT(canvas.GetPixel(32, 32).a, 230);
  EXPECT_LT(canvas.GetPixel(32 + 8, 32).a, 80);
  EXPECT_GT(canvas.GetPixel(32 + 8, 32).a, 0);
}

// A stroke the whole width across, half the height tall, covers half of the opaque half.
TEST_F(Painting, FullWidthStrokeCoversItsShareOfTheLetter) {
  // Radius 16 makes the stroke 32 of 64 rows tall. Paint on the transparent right half adds
  // nothing. One row is 1/64, about 0.016, so the tolerance forgives a row of rounding at the
  // edge.
  painter_->PaintLine({0, 0.5f}, {1, 0.5f}, {Color::Black(), kSize / 4.0f, true});
  const float coverage = TextureCoverage::Compute(HalfOpaqueTrace(), *painter_->canvas());
  EXPECT_NEAR(coverage, 0.5f, 0.03f);
  painter_->Reset();
  EXPECT_EQ(TextureCoverage::Compute(HalfOpaqueTrace(), *painter_->canvas()), 0.0f);
}

TEST_F(Painting, PaintingEverythingCoversExactlyAll) {
  // Lines are 6.4 pixels apart and reach 8 to each side, so they overlap. The sum of 0.1f steps
  // may pass 1 by rounding and skip the last line, but the one at 0.9 already reaches row 65.6,
  // beyond the top.
  for (float v = 0; v <= 1.0f; v += 0.1f) painter_->PaintLine({0, v}, {1, v}, brush_);
  EXPECT_EQ(TextureCoverage::Compute(HalfOpaqueTrace(), *painter_->canvas()), 1.0f);
}

TEST(Coverage, EdgeCasesNeverGiveNaN) {
  LogCapture log;
  Texture empty(8, 8), painted(8, 8);
  empty.Fill({0, 0, 0, 0});
  painted.Fill({255, 255, 255, 255});
  // A trace without visible pixels would make the share 0 / 0, so the answer is defined as zero.
  EXPECT_EQ(TextureCoverage::Compute(empty, painted), 0.0f);
  // Semi-transparent letter pixels count only when the paint matches their alpha exactly.
  Texture soft(8, 8);
  soft.Fill({0, 0, 0, 128});
  EXPECT_EQ(TextureCoverage::Compute(soft, painted), 0.0f);
  EXPECT_EQ(TextureCoverage::Compute(soft, soft), 1.0f);
  EXPECT_EQ(TextureCoverage::Compute(Texture(8, 8), Texture(16, 8)), 0.0f);
  EXPECT_TRUE(log.ContainsError("the trace is 8x8 RGBA8, the painting 16x8 RGBA8"));
}

}  // namespace
}  // namespace engine
