/*
 * Exercises a ScrollView with simulated pointer input: the mapping between normalised positions
 * and content offsets, content too small to scroll, dragging with inertia and spring-back, and the
 * clipping of hits. Each test calls Make first, because scroll_ and content_ are null until then,
 * and reads the outcome from the content's anchoredPosition, the normalised position or HitName.
 * Scrolling towards the end moves the content to negative offsets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace engine::testing {
namespace {

// A 400×200 viewport centred on the screen (440..840 × 260..460) over a content box whose
// bottom-left corner starts at the viewport's.
class ScrollViewTest : public UiFixture {
 protected:
  // Anchor and pivot both sit at the bottom-left corner, so anchoredPosition is the content's
  // offset from the viewport's corner: 0 at the start and minus the hidden length at the end. Box
  // does not set the pivot, hence the separate assignment.
  ScrollView& Make(Vec2 contentSize) {
    RectTransform& view = Box("Scroll", {0, 0}, {400, 200});
    view.object().AddComponent<Image>();
    scroll_ = &view.object().AddComponent<ScrollView>();
    content_ = &Box("Content", {0, 0}, contentSize, &view.transform(), {0, 0});
    content_->pivot = {0, 0};
    scroll_->content = content_;
    return *scroll_;
  }

  ScrollView* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionsMapToContentOffsets) {
  ScrollView& scroll = Make({1200, 600});  // 800 and 400 hidden
  EXPECT_NEAR(scroll.normalizedPosition().x, 0, 1e-5f);
  scroll.SetNormalizedPosition({0.5f, 1});
  EXPECT_NEAR(content_->anchoredPosition.x, -400, 1e-3f);
  EXPECT_NEAR(content_->anchoredPosition.y, -400, 1e-3f);
  EXPECT_NEAR(scroll.normalizedPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-5f);
  scroll.SetHorizontalNormalizedPosition(2);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-5f) << "clamped to the end";

  // Centring a content point: x = 700 sits mid-view at (700 - 200) / 800.
  const Vec2 at = scroll.NormalizedPositionFor({700, 300});
  EXPECT_NEAR(at.x, 0.625f, 1e-5f);
  // y works the same way: (300 - 100) / 400.
  EXPECT_NEAR(at.y, 0.5f, 1e-5f);
  // Unclamped, these two would give (50 - 200) / 800 = -0.19 and (1190 - 200) / 800 = 1.24.
  EXPECT_NEAR(scroll.NormalizedPositionFor({50, 50}).x, 0, 1e-5f) << "no further than the start";
  EXPECT_NEAR(scroll.NormalizedPositionFor({1190, 50}).x, 1, 1e-5f) << "nor the end";
}

TEST_F(ScrollViewTest, ContentNoLargerThanTheViewIsAtZero) {
  struct Case {
    const char* name;
    Vec2 size;
  } cases[] = {{"smaller", {100, 50}}, {"same size", {400, 200}}, {"empty", {0, 0}}};
  // With nothing hidden the scroll range is zero or negative, so dividing an offset by it could
  // give NaN or infinity; the exact comparisons with 0 and the isfinite checks would show that.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollView& scroll = Make(c.size);
    scroll.SetNormalizedPosition({0.7f, 0.7f});
    const Vec2 position = scroll.normalizedPosition();
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    const Vec2 centred = scroll.NormalizedPositionFor({10, 10});
    EXPECT_EQ(centred.x, 0);
    EXPECT_EQ(centred.y, 0);
    harness_.RunFrames(30);
    EXPECT_TRUE(std::isfinite(content_->anchoredPosition.x));
    EXPECT_TRUE(std::isfinite(content_->anchoredPosition.y));
    // scroll_ and content_ must not be used after this until the next Make replaces them.
    world().Destroy(scroll.object());
  }
}

TEST_F(ScrollViewTest, DragMovesTheContentAndItSpringsBackInside) {
  ScrollView& scroll = Make({1200, 200});
  scroll.vertical = false;
  // The finger also moves by 20 in y, which must not reach the content.
  harness_.Drag({800, 360}, {600, 380}, 0.2);
  harness_.RunFrames(13);  // the last move, before the release
  EXPECT_NEAR(content_->anchoredPosition.x, -200, 1.0f) << "follows the finger";
  EXPECT_EQ(content_->anchoredPosition.y, 0) << "vertical scrolling is off";
  harness_.RunFrames(120);
  const float glided = content_->anchoredPosition.x;
  EXPECT_LT(glided, -200) << "inertia carries it on";
  // 800 of the 1200 is hidden, so the glide has to end by -800; the extra half is tolerance.
  EXPECT_GE(glided, -800.5f);

  // Pulled past the start, it stretches less than the finger moves and springs back to 0.
  scroll.SetNormalizedPosition({0, 0});
  harness_.Drag({500, 360}, {800, 360}, 0.2);
  harness_.RunFrames(13);
  EXPECT_GT(content_->anchoredPosition.x, 0);
  EXPECT_LT(content_->anchoredPosition.x, 300);
  harness_.RunFor(2);
  EXPECT_NEAR(content_->anchoredPosition.x, 0, 0.5f);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewportIsNeitherTouchedNorClicked) {
  ScrollView& scroll = Make({1200, 200});
  RectTransform& item = Box("Item", {1000, 100}, {100, 100}, &content_->transform(), {0, 0});
  int clicks = 0;
  item.object().AddComponent<Image>();
  item.object().AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  EXPECT_EQ(HitName({440 + 1000, 360}), "") << "off screen anyway";
  scroll.SetNormalizedPosition({1, 0});  // item at 440 + 1000 - 800 = 640
  EXPECT_EQ(HitName({640, 360}), "Item");
  scroll.SetNormalizedPosition({0.8f, 0});  // item at 800: half outside the viewport
  // The content offset is -0.8 * 800 = -640, so the item spans 750..850 while the viewport ends at
  // 840. 845 is inside the item's box but outside the viewport.
  EXPECT_EQ(HitName({830, 360}), "Item");
  EXPECT_EQ(HitName({845, 360}), "") << "cut off at the viewport's edge";

  // A drag that starts on the item scrolls and does not click it.
  harness_.Drag({800, 360}, {700, 360}, 0.2);
  harness_.RunFrames(20);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll.horizontalNormalizedPosition(), 0.8f);
}

}  // namespace
}  // namespace engine::testing
