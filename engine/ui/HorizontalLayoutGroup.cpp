/*
 * Places child rects in a row inside the padded box. Arrange collects the children, settles their
 * sizes and the row's total width, then uses that total to align the row before positioning
 * anything. It overwrites the children's anchors, size and position on each run.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> HorizontalLayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    // Inactive children take up no space or gap.
    if (!child->object().activeInHierarchy()) continue;
    if (auto* rect = child->object().GetComponent<RectTransform>()) children.push_back(rect);
  }
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

void HorizontalLayoutGroup::Arrange() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = Children();
  if (children.empty()) return;
  const Rect box = own->rect();
  // Padding is read as left, right, top, bottom in x, y, z, w; y grows upwards.
  const float left = box.xMin() + padding.x, right = box.xMax() - padding.y;
  const float top = box.yMax() - padding.z, bottom = box.yMin() + padding.w;
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  // An inner width of 320 with 3 children and spacing 10 leaves (320 - 20) / 3 = 100 each. The
  // early return above rules out a zero count.
  const float sharedWidth = (right - left - gaps) / static_cast<float>(children.size());

  std::vector<Vec2> sizes;
  float total = gaps;
  for (RectTransform* child : children) {
    Vec2 size = child->size();
    if (controlChildWidth) size.x = std::max(0.0f, sharedWidth);
    if (controlChildHeight) size.y = std::max(0.0f, top - bottom);
    sizes.push_back(size);
    total += size.x;
  }
  float x = left;
  // A row wider than the box makes this shift negative, so it spills over both sides equally.
  if (childAlignment.horizontal == HorizontalAlign::Center) x += (right - left - total) / 2;
  if (childAlignment.horizontal == HorizontalAlign::End) x = right - total;

  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vec2 size = sizes[i];
    float y = top - size.y;  // the child's bottom edge
    if (childAlignment.vertical == VerticalAlign::Middle) y = (top + bottom - size.y) / 2;
    if (childAlignment.vertical == VerticalAlign::Bottom) y = bottom;
    // Anchored at the box's bottom-left corner, so the position is plain box coordinates.
    child.anchorMin = child.anchorMax = {0, 0};
    child.sizeDelta = size;
    // The anchored position places the pivot, not the corner: a 100-wide child with pivot 0.5 and
    // left edge 20 from the box's corner gets x = 70.
    child.anchoredPosition =
        Vec2{x + size.x * child.pivot.x, y + size.y * child.pivot.y} - box.position();
    child.Sync();
    x += size.x + spacing;
  }
}

}  // namespace engine
