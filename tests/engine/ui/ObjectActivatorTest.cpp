/*
 * Two buttons, bound by name to SetActive on one shared ObjectActivator, show and hide its target
 * panel when tapped; Toggle is then called on the activator directly, with a target and without
 * one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectActivator.h"

namespace engine::testing {
namespace {

class ObjectActivatorTest : public UiFixture {};

// A button opens a panel and another one inside it closes it, as authored bindings do.
TEST_F(ObjectActivatorTest, AuthoredButtonsOpenAndCloseAPanel) {
  Object& panel = Box("Panel", {0, 0}, {400, 300}).object();
  Image& close = ImageBox("Close", {150, 100}, {60, 60}, &panel.transform());
  Image& open = ImageBox("Open", {-500, -300}, {80, 80});
  auto& activator = open.object().AddComponent<ObjectActivator>();
  activator.target = &panel;
  ASSERT_TRUE(
      open.object().AddComponent<Button>().onClick.Bind(activator, "SetActive", Argument(true)));
  ASSERT_TRUE(
      close.object().AddComponent<Button>().onClick.Bind(activator, "SetActive", Argument(false)));
  panel.SetActive(false);
  harness_.RunFrames(1);

  // Boxes are placed from the centre of the 1280×720 canvas, so Open at (-500, -300) is tapped at
  // (640 - 500, 360 - 300) = (140, 60), and Close at (150, 100) in the centred panel at (790,
  // 460).
  harness_.Tap(Vec2{140, 60});
  harness_.RunFrames(2);
  EXPECT_TRUE(panel.activeSelf());
  harness_.Tap(Vec2{790, 460});
  harness_.RunFrames(2);
  EXPECT_FALSE(panel.activeSelf());

  activator.Toggle();
  EXPECT_TRUE(panel.activeSelf());
  activator.target = nullptr;
  activator.Toggle();
  EXPECT_FALSE(open.object().activeSelf()) << "without a target it switches its own object";
}

}  // namespace
}  // namespace engine::testing
