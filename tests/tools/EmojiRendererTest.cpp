/*
 * Draws emoji with a colour font and checks that one picture comes out centred and in colour, and
 * that other text is refused.
 */
#include <gtest/gtest.h>

#include "EmojiRenderer.h"
#include "FontLocator.h"

namespace assetgen {
namespace {

class EmojiRendererTest : public testing::Test {
 protected:
  FontFace font_{FontLocator::Find("Noto Color Emoji")};
};

TEST_F(EmojiRendererTest, DrawsOneEmojiCentredOnTransparency) {
  // With a variation selector and as a joined sequence: each is still one picture.
  for (const char* emoji : {"🐻", "☀️", "👩‍🚀"}) {
    SCOPED_TRACE(emoji);
    const Image image = EmojiRenderer::Render(font_, emoji, 256);
    ASSERT_EQ(image.width(), 256);
    ASSERT_EQ(image.height(), 256);
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(255, 255).a, 0);
    EXPECT_EQ(image.At(128, 128).a, 255);
    const Rgba centre = image.At(128, 128);
    EXPECT_FALSE(centre.r == centre.g && centre.g == centre.b) << "the colour got lost";
  }
}

TEST_F(EmojiRendererTest, RefusesWhatIsNotOnePicture) {
  // Two pictures, no picture at all, and a letter that is not an emoji: each must throw instead of
  // giving a crowded or blank image.
  for (const char* text : {"🐻🐻", "", "ⲁ"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(EmojiRenderer::Render(font_, text, 256), std::runtime_error);
  }
}

}  // namespace
}  // namespace assetgen
