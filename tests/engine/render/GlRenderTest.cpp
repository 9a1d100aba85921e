/*
 * Draws small scenes through real OpenGL ES and checks the resulting pixels. Each test places
 * sprites, a screen pass or text, then calls `Shoot`, which runs one frame and returns its
 * screenshot. Pixel coordinates start at the bottom left with y pointing up. The returned
 * reference is to the texture held in `shot_`, which the next `Shoot` replaces, so a test must
 * finish with one shot, or copy its pixels, before taking another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GlRenderFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlyphAtlasTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

TEST_F(GlRenderTest, SpriteAppearsWhereTheCameraPutsIt) {
  // At 100 pixels per unit, world (2, 1) is screen (640 + 200, 360 + 100) = (840, 460), the centre
  // of the square.
  AddSprite("Red", SolidTexture(100, 100, {255, 0, 0, 255}), {2, 1, 0});
  SpriteRenderer& faded =
      AddSprite("Faded", SolidTexture(100, 50, {255, 255, 255, 255}), {-3, -2, 0});
  // The tint multiplies the white texels. Over a sky of (51, 102, 204), half alpha gives red 51 /
  // 2, green (255 + 102) / 2 and blue 204 / 2, which round to (26, 179, 102).
  faded.color = Color{0, 1, 0, 0.5f};
  const Texture& shot = Shoot("sprite");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  const Color32 sky = kSky.ToColor32();
  // The red square covers 790..890 x 410..510.
  EXPECT_PIXEL(shot, 840, 460, (Color32{255, 0, 0, 255}));
  // The edge samples stay a few pixels inside or outside the border, so rounding at the edge
  // itself cannot decide the result.
  EXPECT_PIXEL(shot, 792, 412, (Color32{255, 0, 0, 255}));
  EXPECT_PIXEL(shot, 887, 507, (Color32{255, 0, 0, 255}));
  EXPECT_PIXEL(shot, 786, 460, sky);
  EXPECT_PIXEL(shot, 840, 514, sky);
  // Half-transparent green over the sky, centred at (340, 160).
  EXPECT_PIXEL(shot, 340, 160, (Color32{26, 179, 102, 255}));
  // The faded sprite is only 50 high and ends at y = 185, so this sample lies just above it.
  EXPECT_PIXEL(shot, 340, 190, sky);
  EXPECT_PIXEL(shot, 5, 5, sky);
}

TEST_F(GlRenderTest, ScreenshotsKeepTheTopAtTheTop) {
  // The centre lands at (50, 670), so the square covers 0..100 x 620..720 and touches the left and
  // top edges.
  AddSprite("Corner", SolidTexture(100, 100, {255, 255, 0, 255}), {-5.9f, 3.1f, 0});
  Shoot("orientation");
  const AssetStore shots({std::filesystem::temp_directory_path() / "quillora-render-shots"});
  const auto file = shots.Read("orientation.png", {"Screenshot", "orientation", "the test"});
  ASSERT_TRUE(file);
  const auto loaded = Texture::DecodePng(file->bytes, file->source);
  ASSERT_TRUE(loaded);
  // PNG is lossless, so the comparison is exact. It would also pass for a screenshot that was
  // upside down to begin with, which is why the pixel checks follow.
  EXPECT_EQ(loaded->pixels(), shot_->pixels());
  // The square sits near the top-left corner of the picture.
  EXPECT_PIXEL(*loaded, 60, 680, (Color32{255, 255, 0, 255}));
  // This is the mirror of the sample above (720 - 680 = 40), where the square would appear if the
  // picture were flipped.
  EXPECT_PIXEL(*loaded, 60, 40, kSky.ToColor32());
}

TEST_F(GlRenderTest, SortingDecidesWhatIsInFront) {
  SpriteRenderer& red = AddSprite("Red", SolidTexture(200, 200, {255, 0, 0, 255}), {0, 0, 0});
  SpriteRenderer& green = AddSprite("Green", SolidTexture(200, 200, {0, 255, 0, 255}), {1, 0, 0});
  // Red covers x 540..740 and green 640..840. The sample at 690 lies in the overlap, while 800 is
  // green alone.
  red.orderInLayer = 1;
  const Texture& first = Shoot("sorting-order");
  EXPECT_PIXEL(first, 690, 360, (Color32{255, 0, 0, 255})) << "the higher order is in front";
  EXPECT_PIXEL(first, 800, 360, (Color32{0, 255, 0, 255}));

  render_->SetSortingLayers({"Default", "Front"});
  // Red keeps its higher order, so only the layer can bring green to the front.
  green.sortingLayer = "Front";
  const Texture& second = Shoot("sorting-layer");
  EXPECT_PIXEL(second, 690, 360, (Color32{0, 255, 0, 255})) << "a later layer beats any order";
}

TEST_F(GlRenderTest, FilledImagesShowTheirFillAmount) {
  const Color32 sky = kSky.ToColor32();
  const auto white = SolidTexture(8, 8, {255, 255, 255, 255});
  // The pass runs later, inside `Shoot`, so `white`, captured by reference, has to live until
  // then.
  render_->AddScreenPass([&](ScreenBatch& batch) {
    auto quad = [](float x, float y, float size) {
      return ScreenQuad{Vec2{x, y}, Vec2{x + size, y}, Vec2{x + size, y + size}, Vec2{x, y + size}};
    };
    // Half of a 200 wide quad from the left fills x 100..200, so 150 is red and 250 is still sky.
    batch.DrawFilledQuad(quad(100, 100, 200), white, {0, 0, 1, 1}, Color::Red(),
                         {FillMethod::Horizontal, 0.5f, FillOrigin::Left});
    // With y pointing up, half from the top fills y 200..300, so 250 is green and 150 is sky.
    batch.DrawFilledQuad(quad(400, 100, 200), white, {0, 0, 1, 1}, Color::Green(),
                         {FillMethod::Vertical, 0.5f, FillOrigin::Top});
    batch.DrawFilledQuad(quad(700, 100, 200), white, {0, 0, 1, 1}, Color::Blue(),
                         {FillMethod::Radial360, 0.5f, FillOrigin::Top, true});
  });
  const Texture& shot = Shoot("filled");
  EXPECT_PIXEL(shot, 150, 200, (Color32{255, 0, 0, 255}));
  EXPECT_PIXEL(shot, 250, 200, sky);
  EXPECT_PIXEL(shot, 500, 250, (Color32{0, 255, 0, 255}));
  EXPECT_PIXEL(shot, 500, 150, sky);
  // Half a turn clockwise from the top: the right half.
  EXPECT_PIXEL(shot, 850, 150, (Color32{0, 0, 255, 255}));
  EXPECT_PIXEL(shot, 850, 250, (Color32{0, 0, 255, 255}));
  EXPECT_PIXEL(shot, 750, 250, sky);
}

TEST_F(GlRenderTest, ChangedTexelsReachTheScreen) {
  auto texture = SolidTexture(100, 100, {255, 0, 0, 255});
  AddSprite("Canvas", texture, {0, 0, 0});
  EXPECT_PIXEL(Shoot("paint-before"), 640, 360, (Color32{255, 0, 0, 255}));
  // The sprite shares this texture and has already been drawn once, so the edit must reach the GPU
  // again. Texels 40..59 show at 630..650 x 350..370: (640, 360) turns black and (600, 360) stays
  // red.
  for (int y = 40; y < 60; ++y) {
    for (int x = 40; x < 60; ++x) texture->SetPixel(x, y, {0, 0, 0, 255});
  }
  const Texture& after = Shoot("paint-after");
  EXPECT_PIXEL(after, 640, 360, (Color32{0, 0, 0, 255}));
  EXPECT_PIXEL(after, 600, 360, (Color32{255, 0, 0, 255}));
}

TEST_F(GlRenderTest, CamerasFillOnlyTheirViewport) {
  // The rectangle is in fractions of the screen: x from 0.5 with width 0.5 is pixels 640..1280.
  // The samples are the centres of the two halves.
  camera_->SetViewportRect({0.5f, 0, 0.5f, 1});
  const Texture& shot = Shoot("viewport");
  EXPECT_PIXEL(shot, 960, 360, kSky.ToColor32());
  EXPECT_PIXEL(shot, 320, 360, (Color32{0, 0, 0, 255})) << "no camera draws here";
}

TEST_F(GlRenderTest, TextIsDrawnInItsBox) {
  // Being static, the library is built on first use and outlives the text engine made from its
  // font chain.
  static FontLibrary fonts;
  TextEngine text(fonts.DefaultChain());
  GlyphAtlasTextures glyphs(text.atlas());
  TextStyle style;
  style.size = 64;
  style.color = {1, 1, 1, 1};
  style.outlineWidth = 4;
  style.outlineColor = {0, 0, 0, 1};
  const TextLayout& layout = text.Layout("Hello \xE2\xB2\x80", style, 0, 0);
  ASSERT_GT(layout.width, 0);
  const Vec2 topLeft{200, 500};
  render_->screen().DrawText(layout, glyphs, topLeft);
  const Texture& shot = Shoot("text");
  int white = 0, black = 0, outside = 0;
  const int left = 200, right = 200 + static_cast<int>(layout.width);
  // The text hangs down from its top-left corner, so the bottom is 500 minus the height. The 8
  // pixel margin used below leaves room for the outline and for the fractions these casts drop.
  const int top = 500, bottom = 500 - static_cast<int>(layout.height);
  // Stepping by 2 both ways samples a quarter of the pixels, and the thresholds below apply to
  // that sample.
  for (int y = 0; y < shot.height(); y += 2) {
    for (int x = 0; x < shot.width(); x += 2) {
      const Color32 pixel = shot.GetPixel(x, y);
      const bool inside = x >= left - 8 && x <= right + 8 && y >= bottom - 8 && y <= top + 8;
      // Inside the box, blended edge pixels match neither white nor black and are left uncounted.
      // Outside it, anything but sky counts as a stray.
      if (!inside) {
        outside += !Near(pixel, kSky.ToColor32());
      } else if (Near(pixel, {255, 255, 255, 255}, 8)) {
        ++white;
      } else if (Near(pixel, {0, 0, 0, 255}, 8)) {
        ++black;
      }
    }
  }
  EXPECT_GT(white, 200) << "glyph fills";
  EXPECT_GT(black, 100) << "glyph outlines";
  EXPECT_EQ(outside, 0) << "nothing drawn outside the text's box";

  // The same text again uploads nothing new and looks the same.
  const std::vector<uint8_t> before = shot.pixels();
  // `before` is a copy because the next `Shoot` replaces the texture behind `shot`. The comparison
  // has no tolerance, so a single changed byte fails it.
  render_->screen().DrawText(text.Layout("Hello \xE2\xB2\x80", style, 0, 0), glyphs, topLeft);
  EXPECT_EQ(Shoot("text-again").pixels(), before);
}

// A quarter turn clockwise: the line runs down the screen and the box lies left of its corner.
TEST_F(GlRenderTest, UiTextTurnsWithItsBox) {
  static FontLibrary fonts;
  TextEngine text(fonts.DefaultChain());
  GlyphAtlasTextures glyphs(text.atlas());
  TextStyle style;
  style.size = 64;
  style.color = {1, 1, 1, 1};
  const TextLayout& layout = text.Layout("Hello", style, 0, 0);
  UiPainter painter(render_->screen(), glyphs);
  // The last argument is the direction in which the line runs, here straight down.
  painter.DrawText(layout, {600, 600}, Color::White(), {0, -1});
  const Texture& shot = Shoot("text-turned");
  int inside = 0, outside = 0;
  // After the turn, the text's height extends left from the corner at (600, 600) and its width
  // extends downwards, so the two swap roles in the box.
  const int left = 600 - static_cast<int>(layout.height), right = 600;
  const int bottom = 600 - static_cast<int>(layout.width), top = 600;
  for (int y = 0; y < shot.height(); y += 2) {
    for (int x = 0; x < shot.width(); x += 2) {
      if (Near(shot.GetPixel(x, y), kSky.ToColor32())) continue;
      const bool in = x >= left - 4 && x <= right + 4 && y >= bottom - 4 && y <= top + 4;
      // The conditional yields the counter itself, so exactly one of the two is incremented for
      // each pixel that is not sky.
      ++(in ? inside : outside);
    }
  }
  // Without this check, a frame with no text at all would pass. Unturned text would run to the
  // right of x = 600 and be counted as outside.
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
