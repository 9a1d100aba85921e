/*
 * Checks that textures mirrored from a glyph atlas hold its rows upside down and that a sync
 * copies just what was added since the one before. Each test adds solid blocks to a 64-pixel
 * atlas, calls Sync, then reads pixels or the dirty rectangle of the page texture. Page(0) is null
 * before the first glyph is synced, so the order is add, sync, read.
 */
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlasTextures.h"

namespace engine {
namespace {

GlyphBitmap Block(int width, int height, uint8_t value) {
  return {width, height, 0, 0, std::vector<uint8_t>(static_cast<size_t>(width) * height, value)};
}

TEST(GlyphAtlasTexturesTest, PagesMirrorTheAtlasUpsideDown) {
  GlyphAtlas atlas(64);
  GlyphAtlasTextures textures(atlas);
  EXPECT_EQ(textures.Page(0), nullptr);
  const AtlasGlyph glyph = atlas.Add({0, 1, 64}, Block(3, 2, 200));
  textures.Sync();
  const auto page = textures.Page(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->format(), TextureFormat::Coverage8);
  // Atlas row y (from the top) is texture row 63 - y (from the bottom).
  EXPECT_EQ(page->GetPixel(glyph.x, 63 - glyph.y).a, 200);
  EXPECT_EQ(page->GetPixel(glyph.x + 2, 63 - (glyph.y + 1)).a, 200);
  EXPECT_EQ(page->GetPixel(glyph.x + 3, 63 - glyph.y).a, 0);
  EXPECT_TRUE(atlas.page(0).dirty.empty());
}

TEST(GlyphAtlasTexturesTest, OnlyNewGlyphsAreCopied) {
  GlyphAtlas atlas(64);
  GlyphAtlasTextures textures(atlas);
  atlas.Add({0, 1, 64}, Block(4, 4, 50));
  textures.Sync();
  const auto page = textures.Page(0);
  page->TakeDirty();  // as the renderer does when it uploads

  textures.Sync();
  EXPECT_TRUE(page->dirty().empty()) << "nothing new, nothing to upload";

  const AtlasGlyph second = atlas.Add({0, 2, 64}, Block(5, 3, 90));
  textures.Sync();
  const TexelRect dirty = page->TakeDirty();
  EXPECT_EQ(dirty.width(), 5);
  EXPECT_EQ(dirty.height(), 3);
  EXPECT_EQ(dirty.x0, second.x);
  // The flip turns the block's last row into the lower bound: a block at y = 0 would span texture
  // rows 61 to 63, so y0 = 64 - 3 = 61.
  EXPECT_EQ(dirty.y0, 64 - (second.y + 3));
  EXPECT_EQ(page->GetPixel(second.x + 4, dirty.y0).a, 90);
  EXPECT_EQ(textures.Page(0), page) << "the page keeps its texture";
}

}  // namespace
}  // namespace engine
