/*
 * Checks the pixel store behind pictures: PNG saving and decoding, and the record of which texels
 * changed since they were last taken. Files go through a folder that lives as long as one test and
 * are read back by way of an asset store, while the captured log shows that failures name their
 * file. The change tests call TakeDirty first, because a new texture starts out wholly dirty and
 * would hide the rectangle under test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class TextureTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder,
  // which the destructor removes whole.
  TextureTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("quillora-texture-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~TextureTest() override { std::filesystem::remove_all(folder_); }

  // A failed read comes back as empty bytes. DecodePng turns those into null, so the test stops at
  // its own check.
  std::string Bytes(const std::string& file) const {
    const auto asset = AssetStore({folder_}).Read(file, {"Picture", file, "the test"});
    return asset ? asset->bytes : std::string();
  }

  std::filesystem::path folder_;
  LogCapture log_;
};

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndOrientation) {
  Texture original(3, 2);
  original.SetPixel(0, 0, {255, 0, 0, 255});  // bottom left
  original.SetPixel(2, 1, {0, 0, 255, 128});  // top right
  // A fully transparent pixel with a colour: the comparison of all pixels below fails if saving
  // drops colour where alpha is 0.
  original.SetPixel(1, 1, {10, 20, 30, 0});
  const auto file = folder_ / "round.png";
  ASSERT_TRUE(original.SavePng(file));
  const auto loaded = Texture::DecodePng(Bytes("round.png"), "round.png");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->width(), 3);
  ASSERT_EQ(loaded->height(), 2);
  EXPECT_EQ(loaded->pixels(), original.pixels());
  EXPECT_EQ(loaded->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(loaded->GetPixel(2, 1), (Color32{0, 0, 255, 128}));
}

TEST_F(TextureTest, BadFilesAreReportedWithTheirName) {
  EXPECT_EQ(Texture::DecodePng("", "empty.png"), nullptr);
  EXPECT_TRUE(log_.ContainsError("empty.png"));
  EXPECT_EQ(Texture::DecodePng("not a picture", "broken.png"), nullptr);
  EXPECT_TRUE(log_.ContainsError("broken.png"));
  EXPECT_FALSE(Texture(0, 0).SavePng(folder_ / "empty.png"));
  EXPECT_FALSE(Texture(2, 2).SavePng(folder_ / "no-such-folder" / "x.png"));
  EXPECT_TRUE(log_.ContainsError("x.png"));
}

TEST_F(TextureTest, ChangesCollectIntoOneDirtyRectangle) {
  Texture texture(16, 8);
  EXPECT_EQ(texture.TakeDirty().width(), 16) << "a new texture is uploaded whole";
  EXPECT_TRUE(texture.dirty().empty());
  texture.SetPixel(2, 3, {1, 2, 3, 4});
  texture.SetPixel(5, 1, {1, 2, 3, 4});
  texture.SetPixel(40, 1, {1, 2, 3, 4});  // outside: ignored
  const TexelRect dirty = texture.TakeDirty();
  // The far edges are exclusive. Texels (2, 3) and (5, 1) span x 2 to 5 and y 1 to 3, which gives
  // 2, 1, 6, 4. Counting the ignored write at x 40 would have pushed x1 to 41.
  EXPECT_EQ(dirty.x0, 2);
  EXPECT_EQ(dirty.y0, 1);
  EXPECT_EQ(dirty.x1, 6);
  EXPECT_EQ(dirty.y1, 4);
  EXPECT_TRUE(texture.TakeDirty().empty());
}

TEST_F(TextureTest, RegionWritesAreClippedToTheTexture) {
  Texture texture(4, 4, TextureFormat::Coverage8);
  texture.TakeDirty();
  const uint8_t source[3 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  texture.WriteRegion(2, -1, 3, 3, source, 3);
  // Source row 1 lands on texture row 0; only columns 2 and 3 fit.
  EXPECT_EQ(texture.GetPixel(2, 0).a, 4);
  // Value 5 is the last of its row to fit. The 6 would land on column 4, outside the texture.
  EXPECT_EQ(texture.GetPixel(3, 0).a, 5);
  EXPECT_EQ(texture.GetPixel(2, 1).a, 7);
  EXPECT_EQ(texture.GetPixel(1, 0).a, 0);
  EXPECT_EQ(texture.GetPixel(2, 0).r, 255) << "coverage reads as white";
  const TexelRect dirty = texture.TakeDirty();
  // The rectangle covers the clipped part, not the 3 by 3 that was asked for.
  EXPECT_EQ(dirty.x0, 2);
  EXPECT_EQ(dirty.y0, 0);
  EXPECT_EQ(dirty.x1, 4);
  EXPECT_EQ(dirty.y1, 2);
  texture.WriteRegion(10, 10, 3, 3, source, 3);
  EXPECT_TRUE(texture.dirty().empty());
}

TEST_F(TextureTest, NegativeSizesMakeAnEmptyTexture) {
  Texture texture(-3, 5);
  // One negative side makes the texture empty, and reading a texel from it gives transparent
  // black.
  EXPECT_EQ(texture.width(), 0);
  EXPECT_TRUE(texture.pixels().empty());
  EXPECT_EQ(texture.GetPixel(0, 0), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
