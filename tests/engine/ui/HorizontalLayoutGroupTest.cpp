/*
 * Checks where a horizontal layout group puts its children. A table of cases varies alignment,
 * order and width control, and for each one the test builds a row with three visible children and
 * a hidden one, lays it out through Collect and compares world corners. Each row is destroyed
 * before the next case is built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::testing {
namespace {

class HorizontalLayoutGroupTest : public UiFixture {};

struct LayoutCase {
  const char* name;
  TextAlignment alignment;
  bool reverse;
  bool controlWidth;
  std::vector<float> lefts;  // screen x of each child's left edge, in sibling order
  float firstBottom;
};

// A 600×200 row at 340..940 × 260..460, padding 10 left, 20 right, 30 top, 40 bottom, spacing
// 5, children 100, 50 and 80 wide, 60 high.
TEST_F(HorizontalLayoutGroupTest, ChildrenFollowSiblingOrderSpacingPaddingAndAlignment) {
  // The padding leaves x 350..920 and y 300..430. The children need 100 + 50 + 80 + 2 × 5 = 240,
  // so centring starts at 350 + (570 - 240) / 2 = 515 and end alignment at 920 - 240 = 680.
  const LayoutCase cases[] = {
      {"top start",
       {HorizontalAlign::Start, VerticalAlign::Top},
       false,
       false,
       {350, 455, 510},
       370},
      {"middle center",
       {HorizontalAlign::Center, VerticalAlign::Middle},
       false,
       false,
       {515, 620, 675},
       335},
      {"bottom end",
       {HorizontalAlign::End, VerticalAlign::Bottom},
       false,
       false,
       {680, 785, 840},
       300},
      {"reversed", {HorizontalAlign::Start, VerticalAlign::Top}, true, false, {490, 435, 350}, 370},
      // Controlled widths: (570 - 10) / 3 each, 5 apart.
      {"controlled width",
       {HorizontalAlign::Start, VerticalAlign::Top},
       false,
       true,
       {350, 355 + 560.0f / 3, 360 + 2 * 560.0f / 3},
       370},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& row = Box("Row", {0, 0}, {600, 200});
    auto& layout = row.object().AddComponent<HorizontalLayoutGroup>();
    layout.padding = {10, 20, 30, 40};
    layout.spacing = 5;
    layout.childAlignment = c.alignment;
    layout.reverseArrangement = c.reverse;
    layout.controlChildWidth = c.controlWidth;
    std::vector<RectTransform*> children;
    for (float width : {100.0f, 50.0f, 80.0f})
      children.push_back(&Box("Child", {0, 0}, {width, 60}, &row.transform()));
    // An inactive child must take no room: counted, its 500 units would shift the others and add a
    // fourth share to the controlled widths.
    Box("Hidden", {0, 0}, {500, 60}, &row.transform()).object().SetActive(false);
    ui().Collect();
    for (size_t i = 0; i < children.size(); ++i)
      EXPECT_NEAR(children[i]->GetWorldCorners()[0].x, c.lefts[i], 1e-3f) << "child " << i;
    // Corner 0 is the bottom left. Top alignment gives 430 - 60 = 370, the middle 300 + (130 - 60)
    // / 2 = 335.
    EXPECT_NEAR(children[0]->GetWorldCorners()[0].y, c.firstBottom, 1e-3f);
    world().Destroy(row.object());
  }
}

}  // namespace
}  // namespace engine::testing
