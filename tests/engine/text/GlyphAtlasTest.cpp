/*
 * Adds glyph bitmaps to small atlases and checks where they land, what is copied and which area is
 * marked for upload. Small pages make overflow cheap to reach, and bitmaps filled with a single
 * value make a wrong copy visible. Add both places a glyph and records it under its key, which
 * Find then looks up.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Every pixel holds the same value, so a misplaced copy shows.
GlyphBitmap Filled(int width, int height, uint8_t value) {
  GlyphBitmap bitmap{width, height, 1, height, {}};
  bitmap.pixels.assign(static_cast<size_t>(width) * height, value);
  return bitmap;
}

// Edges are half-open, so glyphs that merely touch do not overlap, and neither do glyphs on
// different pages.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksGlyphsWithoutOverlapAndCopiesTheirPixels) {
  GlyphAtlas atlas(64);
  std::vector<AtlasGlyph> placed;
  for (uint32_t i = 0; i < 100; ++i) {
    // Widths run from 3 to 9 and heights from 4 to 8, so neighbours seldom share a size and gaps
    // in the packing are exercised.
    const int width = 3 + static_cast<int>(i % 7);
    const int height = 4 + static_cast<int>(i % 5);
    // The fill is i + 1, from 1 to 100, so no two glyphs share a value and none uses 0.
    placed.push_back(atlas.Add({0, i, 640, 0}, Filled(width, height, uint8_t(i + 1))));
  }
  ASSERT_GT(atlas.pageCount(), 1) << "the glyphs should overflow one 64 px page";
  for (size_t i = 0; i < placed.size(); ++i) {
    const AtlasGlyph& glyph = placed[i];
    EXPECT_GE(glyph.x, 1);
    EXPECT_GE(glyph.y, 1);
    // With the lower bound of 1, this keeps a free border of one pixel around the 64-pixel page.
    EXPECT_LE(glyph.x + glyph.width, 63);
    EXPECT_LE(glyph.y + glyph.height, 63);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(glyph, placed[j])) << i << " vs " << j;
    const AtlasPage& page = atlas.page(glyph.page);
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        // Pixels are stored row by row, page.size to a row.
        ASSERT_EQ(page.pixels[(glyph.y + y) * page.size + glyph.x + x], i + 1) << "glyph " << i;
      }
    }
  }
}

TEST(GlyphAtlas, FindsWhatWasAddedUnderTheExactKey) {
  GlyphAtlas atlas(64);
  atlas.Add({1, 7, 2048, 0}, Filled(4, 4, 9));
  ASSERT_NE(atlas.Find({1, 7, 2048, 0}), nullptr);
  // Filled gives its bitmaps a left offset of 1, which must come back with the glyph.
  EXPECT_EQ(atlas.Find({1, 7, 2048, 0})->left, 1);
  // Each of these keys differs from the stored one in a single field, so a lookup that ignored a
  // field would find a glyph here.
  for (GlyphKey other : {GlyphKey{0, 7, 2048, 0}, GlyphKey{1, 8, 2048, 0}, GlyphKey{1, 7, 2049, 0},
                         GlyphKey{1, 7, 2048, 64}}) {
    EXPECT_EQ(atlas.Find(other), nullptr);
  }
}

TEST(GlyphAtlas, DirtyRectCoversWritesUntilCleared) {
  GlyphAtlas atlas(64);
  const AtlasGlyph a = atlas.Add({0, 1, 640, 0}, Filled(5, 6, 1));
  const AtlasGlyph b = atlas.Add({0, 2, 640, 0}, Filled(20, 3, 1));
  const DirtyRect& dirty = atlas.page(0).dirty;
  // The rectangle is the union of both writes, with x1 and y1 one past the last pixel.
  EXPECT_EQ(dirty.x0, std::min(a.x, b.x));
  EXPECT_EQ(dirty.y0, std::min(a.y, b.y));
  EXPECT_EQ(dirty.x1, std::max(a.x + a.width, b.x + b.width));
  EXPECT_EQ(dirty.y1, std::max(a.y + a.height, b.y + b.height));
  atlas.ClearDirty(0);
  EXPECT_TRUE(atlas.page(0).dirty.empty());
  const AtlasGlyph c = atlas.Add({0, 3, 640, 0}, Filled(2, 2, 1));
  // After clearing, the area starts afresh from the new glyph and does not grow from the old one.
  EXPECT_EQ(atlas.page(0).dirty.x0, c.x);
  EXPECT_EQ(atlas.page(0).dirty.x1, c.x + 2);
}

TEST(GlyphAtlas, EmptyAndOversizedBitmapsTakeNoSpace) {
  GlyphAtlas atlas(32);
  LogCapture log;
  const AtlasGlyph space = atlas.Add({0, 3, 640, 0}, GlyphBitmap{});
  // At 40 pixels this is too wide for a 32-pixel page, although its height of 10 would fit.
  const AtlasGlyph huge = atlas.Add({0, 4, 640, 0}, Filled(40, 10, 1));
  EXPECT_EQ(space.width, 0);
  EXPECT_EQ(huge.width, 0);
  // Pages are created on demand, and neither glyph needed one.
  EXPECT_EQ(atlas.pageCount(), 0);
  EXPECT_TRUE(log.ContainsError("larger than an atlas page"));
  EXPECT_NE(atlas.Find({0, 4, 640, 0}), nullptr) << "remembered, so it is not rendered again";
}

}  // namespace
}  // namespace engine
