/*
 * Checks which element a touch reaches and what a press then does to it. The hit tests lay images,
 * canvases, groups and blockers around the centre of a 1280×720 canvas and ask HitName for the
 * topmost one at a screen point, changing a property between questions. The press tests hand
 * pointer input to the harness, run frames so that it is delivered, and then read click counters,
 * the button's pressed state or the event system's answers.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBlocker.h"

namespace engine::testing {
namespace {

class UiEventSystemTest : public UiFixture {
 protected:
  // The listener holds the caller's counter by reference, so the counter must outlive every click
  // the button can still receive.
  Button& AddButton(const std::string& name, Vec2 position, int& clicks) {
    Image& image = ImageBox(name, position, {160, 80});
    Button& button = image.object().AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(UiEventSystemTest, TheTopmostTargetIsHitInDrawOrder) {
  ImageBox("Back", {0, 0}, {400, 400});
  Image& front = ImageBox("Front", {0, 0}, {100, 100});
  // Placed 100 to the right of Front's centre, the child covers x 715 to 765 while Front ends at
  // 690, so a hit at 740 shows that a child is reachable outside its parent's box.
  Image& child = ImageBox("Child", {100, 0}, {50, 50}, &front.transform());
  EXPECT_EQ(HitName({640, 360}), "Front");
  EXPECT_EQ(HitName({740, 360}), "Child") << "children draw over their parent";
  EXPECT_EQ(HitName({640, 500}), "Back");
  EXPECT_EQ(HitName({20, 20}), "");

  front.transform().SetAsFirstSibling();
  EXPECT_EQ(HitName({640, 360}), "Back") << "sibling order is draw order";

  child.raycastTarget = false;
  EXPECT_EQ(HitName({740, 360}), "Back") << "decoration lets touches through";

  // A later canvas with a higher order is over the first one.
  Object& top = world().CreateObject("Top");
  top.AddComponent<Canvas>().sortingOrder = 5;
  ImageBox("Overlay", {0, 0}, {20, 20}, &top.transform());
  // Order 10 lifts the first canvas over Top's 5 and order 0 puts it back under. Back answers at
  // the centre, not Front, because Front has become the first sibling and is drawn beneath it.
  canvas_->sortingOrder = 10;
  EXPECT_EQ(HitName({640, 360}), "Back");
  canvas_->sortingOrder = 0;
  EXPECT_EQ(HitName({640, 360}), "Overlay");
}

// A panel of one scene's canvas can cover a canvas drawn above it: a nested canvas that
// overrides sorting draws, and takes touches, in its own order, still faded by its groups.
TEST_F(UiEventSystemTest, ANestedCanvasThatOverridesSortingDrawsInItsOwnOrder) {
  Image& panel = ImageBox("Panel", {0, 0}, {200, 200});
  Canvas& own = panel.object().AddComponent<Canvas>();
  // The 15 has no effect until overrideSorting is set: before that the panel stays below the
  // overlay's 10, and afterwards it goes above it.
  own.sortingOrder = 15;
  Object& overlay = world().CreateObject("Overlay Canvas");
  overlay.AddComponent<Canvas>().sortingOrder = 10;
  ImageBox("Pause Button", {0, 0}, {100, 100}, &overlay.transform());
  EXPECT_EQ(HitName({640, 360}), "Pause Button") << "nested, the panel draws with its parent";

  own.overrideSorting = true;
  EXPECT_EQ(HitName({640, 360}), "Panel");
  std::vector<std::string> order;
  for (const UiSystem::Item& item : ui().Collect()) order.push_back(item.graphic->object().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Pause Button", "Panel"})) << "drawn once, on top";

  // The group sits on the outer canvas, above the panel's own one. The overlay canvas is not below
  // it, so its button is left to take the touch.
  CanvasGroup& group = canvas_->object().AddComponent<CanvasGroup>();
  group.alpha = 0;
  EXPECT_EQ(HitName({640, 360}), "Pause Button") << "a group above fades it out all the same";
}

TEST_F(UiEventSystemTest, CanvasGroupsAndBlockersDecideWhatTouchesReach) {
  ImageBox("Back", {0, 0}, {400, 400});
  Image& panel = ImageBox("Panel", {0, 0}, {200, 200});
  CanvasGroup& group = panel.object().AddComponent<CanvasGroup>();
  ImageBox("Inner", {0, 0}, {50, 50}, &panel.transform());
  EXPECT_EQ(HitName({640, 360}), "Inner");
  group.blocksRaycasts = false;
  EXPECT_EQ(HitName({640, 360}), "Back") << "the whole group lets touches through";
  group.blocksRaycasts = true;
  // Only an alpha of 0 takes the group out of hit testing; 0.01 is already enough to catch
  // touches.
  group.alpha = 0.01f;
  EXPECT_EQ(HitName({640, 360}), "Inner") << "faint is still touchable";
  group.alpha = 0;
  EXPECT_EQ(HitName({640, 360}), "Back") << "a group faded out entirely takes no touches";
  group.alpha = 1;

  // The shield has neither an image nor a canvas above it, yet it is hit at (5, 5), where none of
  // the boxes reach.
  Object& shield = world().CreateObject("Shield");
  UiBlocker& blocker = shield.AddComponent<UiBlocker>();
  EXPECT_EQ(HitName({5, 5}), "Shield") << "a blocker catches touches anywhere";
  EXPECT_EQ(HitName({640, 360}), "Shield");
  blocker.SetEnabled(false);
  EXPECT_EQ(HitName({640, 360}), "Inner");
}

TEST_F(UiEventSystemTest, AClickNeedsDownAndUpOnTheSameButton) {
  int clicksA = 0, clicksB = 0;
  Button& a = AddButton("A", {-200, 0}, clicksA);
  AddButton("B", {200, 0}, clicksB);
  // A is 160×80 around (440, 360) and B the same around (840, 360), so the two never overlap and
  // each point below belongs to one button.
  harness_.Tap({440, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicksA, 1);

  harness_.PointerDown({440, 360});
  harness_.RunFrames(2);
  EXPECT_TRUE(a.pressed());
  // The move and the up arrive together, after the press on A has been seen. A must lose its
  // pressed state even though the pointer is now over B.
  harness_.PointerMove({840, 360});
  harness_.PointerUp({840, 360});
  harness_.RunFrames(2);
  EXPECT_EQ(clicksA, 1) << "let go over another button";
  EXPECT_EQ(clicksB, 0) << "the up belongs to the press target";
  EXPECT_FALSE(a.pressed()) << "the press target still hears the up";
}

// Each obstacle is lifted before the next is set up, so one cause at a time blocks the tap. The
// last tap, with all of them gone, must count exactly one click, which shows that the earlier
// zeros came from the obstacles and not from a button that never worked.
TEST_F(UiEventSystemTest, ButtonsThatCannotBePressedIgnoreTaps) {
  int clicks = 0;
  Button& button = AddButton("A", {0, 0}, clicks);
  button.interactable = false;
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "not interactable";

  button.interactable = true;
  CanvasGroup& group = canvas_->object().AddComponent<CanvasGroup>();
  group.interactable = false;
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "a group above is not interactable";

  group.interactable = true;
  button.SetEnabled(false);
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "disabled";

  button.SetEnabled(true);
  events().SetEnabled(false);
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "UI input off";
  EXPECT_TRUE(events().IsPointerOverUi()) << "still over the UI for game code";

  events().SetEnabled(true);
  Object& shield = world().CreateObject("Shield");
  shield.AddComponent<UiBlocker>();
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "behind a blocker";
  world().Destroy(shield);
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, TurningUiInputOffMidPressEndsThePressWithoutAClick) {
  int clicks = 0;
  Button& button = AddButton("A", {0, 0}, clicks);
  harness_.PointerDown({640, 360});
  harness_.RunFrames(2);
  ASSERT_TRUE(button.pressed());
  events().SetEnabled(false);
  harness_.RunFrames(1);
  EXPECT_FALSE(button.pressed());
  events().SetEnabled(true);
  // Input is on again when the up arrives over the button, so the count stays at 0 only if the
  // earlier press was dropped for good and not merely paused.
  harness_.PointerUp({640, 360});
  harness_.RunFrames(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventSystemTest, PointerOverUiTellsGameCodeWhereTapsLand) {
  ImageBox("Panel", {0, 0}, {200, 200});
  harness_.PointerDown({640, 360});
  harness_.RunFrames(2);
  EXPECT_TRUE(events().IsPointerOverUi());
  EXPECT_TRUE(events().pressStartedOverUi());
  // The panel covers 540 to 740 by 260 to 460, so (10, 10) is off it. Where the pointer is now and
  // where the press began are separate answers, and the second outlasts the up.
  harness_.PointerMove({10, 10});
  harness_.PointerUp({10, 10});
  harness_.RunFrames(2);
  EXPECT_FALSE(events().IsPointerOverUi());
  EXPECT_TRUE(events().pressStartedOverUi()) << "the press began on the panel";
}

// UI-space particles inside a canvas draw in their place among its elements (so a panel under
// them cannot hide them) and never take a touch.
TEST_F(UiEventSystemTest, ParticlesInACanvasDrawInHierarchyOrderAndTakeNoTouch) {
  ImageBox("Back", {0, 0}, {400, 400});
  Object& burst = world().CreateObject("Burst", &canvas_->transform());
  ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
  particles.uiSpace = true;
  ImageBox("Front", {0, 0}, {100, 100});
  std::vector<std::string> order;
  // An item without a graphic is a particle system, so the name has to come from its particles
  // instead.
  for (const UiSystem::Item& item : ui().Collect())
    order.push_back(item.graphic ? item.graphic->object().name() : item.particles->object().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "Burst", "Front"}));
  // This point lies above Front, which ends at y 410, but inside Back, which reaches 560. Burst is
  // drawn over Back and still lets the touch through.
  EXPECT_EQ(HitName({640, 460}), "Back");
}

}  // namespace
}  // namespace engine::testing
