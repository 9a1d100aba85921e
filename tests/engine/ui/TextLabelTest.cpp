/*
 * Checks text labels at three levels: the layout a label computes, the text engine's count of
 * shaping calls, and the vertices recorded by the null renderer. Layout() reflects a changed field
 * at once, without a frame in between, while the tests on the counter and the vertices run frames
 * first so that drawing takes place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/TextLabel.h"

namespace engine::testing {
namespace {

class TextLabelTest : public UiFixture {
 protected:
  // The box size is what wrapping and alignment work against; the fixed font size of 40 makes
  // widths comparable between tests.
  TextLabel& Label(const std::string& text, Vec2 size) {
    TextLabel& label = Box("Label", {0, 0}, size).object().AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = 40;
    return label;
  }
};

TEST_F(TextLabelTest, ArabicReadsRightToLeftAndCopticHasItsFont) {
  TextLabel& arabic = Label("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", {600, 100});  // marhaba
  const TextLayout& layout = arabic.Layout();
  ASSERT_EQ(layout.lineCount(), 1);
  EXPECT_TRUE(layout.lines[0].rightToLeft);
  // Start alignment of a right-to-left line is the right edge.
  EXPECT_NEAR(layout.lines[0].x + layout.lines[0].width, 600, 1.0f);

  TextLabel& coptic = Label("\xE2\xB2\x80\xE2\xB2\x82\xE2\xB2\x84", {600, 100});
  const TextLayout& copticLayout = coptic.Layout();
  ASSERT_EQ(copticLayout.lineCount(), 1);
  EXPECT_GT(copticLayout.width, 40) << "three Coptic letters with glyphs";
  EXPECT_FALSE(copticLayout.quads.empty());
}

TEST_F(TextLabelTest, LongTextWrapsAtTheBoxWidth) {
  TextLabel& label = Label("one two three four five six seven eight", {200, 400});
  EXPECT_GT(label.Layout().lineCount(), 2);
  label.wrap = false;
  EXPECT_EQ(label.Layout().lineCount(), 1);
}

TEST_F(TextLabelTest, SteadyFramesAndColourChangesShapeNothing) {
  TextLabel& label = Label("Hello \xE2\xB2\x80", {400, 100});
  harness_.RunFrames(2);
  // The text has been shaped by now, so the count may rise only when the glyphs themselves have to
  // change. Colour and alpha leave it alone, a new text does not.
  const long shaped = ui().text().shapeCalls();
  label.color = Color{1, 0.5f, 0, 0.5f};
  harness_.RunFrames(5);
  EXPECT_EQ(ui().text().shapeCalls(), shaped);
  label.text = "Bye";
  harness_.RunFrames(1);
  EXPECT_GT(ui().text().shapeCalls(), shaped);
}

TEST_F(TextLabelTest, ALabelScaledToNothingDrawsNothingAndGrowsBackIntoView) {
  TextLabel& label = Label("12", {200, 100});
  label.transform().SetLocalScale({0, 0, 1});
  harness_.RunFrames(2);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(harness_.log().entries().empty()) << harness_.log().entries().front().message;
  // Sampled while the scale is zero, so the rise below shows that the text is shaped once it has a
  // visible size again.
  const long shaped = ui().text().shapeCalls();
  label.transform().SetLocalScale({1, 1, 1});
  harness_.RunFrames(1);
  EXPECT_GT(ui().text().shapeCalls(), shaped);
}

// A turned label draws its glyphs turned: a line a quarter turn round stands upright.
TEST_F(TextLabelTest, ATurnedLabelDrawsTurned) {
  TextLabel& label = Label("wide line of text", {600, 100});
  label.wrap = false;
  // Bounding box of the vertices drawn in one frame, with the label as the only box on the canvas.
  // The cast relies on the harness rendering through a NullRenderer. low and high start at
  // opposite extremes so that the first vertex replaces both.
  auto extent = [&] {
    harness_.RunFrames(1);
    const auto& draws = static_cast<NullRenderer&>(harness_.engine().render().renderer()).draws();
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& draw : draws) {
      for (const Vertex& vertex : draw.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
      }
    }
    return high - low;
  };
  const Vec2 flat = extent();
  // The line has to be clearly wider than tall, or swapped sides would prove nothing.
  EXPECT_GT(flat.x, 3 * flat.y);
  label.transform().SetLocalEulerAngles({0, 0, 90});
  const Vec2 turned = extent();
  EXPECT_NEAR(turned.x, flat.y, 1.0f);
  EXPECT_NEAR(turned.y, flat.x, 1.0f);
}

}  // namespace
}  // namespace engine::testing
