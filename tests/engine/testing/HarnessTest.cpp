/*
 * Plays scripted pointer input through the test harness and checks what a component and the input
 * service see on each frame. Gestures are queued first and take effect only as RunFrames advances
 * the world, so the frame counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Writes what the primary pointer did each frame.
class PointerWatcher : public Component {
 public:
  std::vector<std::string> seen;
  void OnUpdate() override {
    const Input& input = world().Service<Input>();
    if (input.pointerDown()) seen.push_back("down " + Where(input));
    if (input.pointerUp()) seen.push_back("up " + Where(input));
    // The held state is also true on the frame of the press, so that frame is left out to avoid a
    // second entry.
    if (input.pointerHeld() && !input.pointerDown()) seen.push_back("held " + Where(input));
  }
  static std::string Where(const Input& input) {
    return std::to_string(static_cast<int>(input.pointerPosition().x)) + "," +
           std::to_string(static_cast<int>(input.pointerPosition().y));
  }
};

TEST(HarnessTest, TapAndDragArePlayedFrameByFrame) {
  testing::World harness;
  auto& watcher = harness.world().CreateObject("w").AddComponent<PointerWatcher>();
  harness.Tap({10, 20});
  harness.RunFrames(3);
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 10,20", "up 10,20"}));

  // The watcher keeps adding to one list, so the tap's entries are dropped before the drag.
  watcher.seen.clear();
  // Three frames at 60 per second cover 30 units, 10 a frame. With the press before and the
  // release after, that makes five entries, which fit in the six frames run.
  harness.Drag({0, 0}, {30, 0}, 3.0 / 60.0);
  harness.RunFrames(6);
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down 0,0", "held 10,0", "held 20,0",
                                                    "held 30,0", "up 30,0"}));
  EXPECT_TRUE(harness.scriptDone());
}

TEST(HarnessTest, TouchesCarryIdsAndPhases) {
  testing::World harness;
  harness.PointerDown({5, 5}, 3);
  harness.RunFrames(1);
  Input& input = harness.input();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).id, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  harness.PointerMove({8, 5}, 3);
  harness.RunFrames(1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the movement since the last frame: 8 - 5 = 3.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(3, 0));
  harness.RunFrames(1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  harness.PointerUp({8, 5}, 3);
  harness.RunFrames(1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for the frame of its release and is gone on the next.
  harness.RunFrames(1);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(HarnessTest, RunUntilStopsOnTheConditionOrTheTimeoutAndTheStoreIsInMemory) {
  testing::World harness;
  EXPECT_TRUE(harness.RunUntil([&] { return harness.world().clock().time() >= 0.5; }, 1.0));
  // The condition never holds, so false here means that the 0.25 seconds ran out.
  EXPECT_FALSE(harness.RunUntil([] { return false; }, 0.25));
  harness.store().SetInt("k", 1);
  EXPECT_TRUE(harness.store().Save());
  EXPECT_TRUE(harness.store().file().empty());
}

}  // namespace
}  // namespace engine
