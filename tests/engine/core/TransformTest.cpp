/*
 * Checks how transforms combine local and world poses, keep their children in order and react to a
 * change of parent. Each test starts with a fresh world holding a parent and one child. Positions
 * are set on one side, local or world, and read back on the other, using ExpectNear where rotation
 * and scale bring rounding. Later tests cover sibling order, refused cycles, inherited activity
 * and object paths.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Compares per axis with a tolerance of 0.0001, since exact equality would fail on rounding from
// the rotation.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  testing::World harness;
  World& world = harness.world();
  // Declaration order matters: the world needs the harness, and the child needs the parent's
  // transform.
  Transform& parent = world.CreateObject("parent").transform();
  Transform& child = world.CreateObject("child", &parent).transform();
};

TEST_F(TransformTest, WorldPoseComposesTheParentsPose) {
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(Quat::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  // A quarter turn about y takes forward (+z) to right (+x), scaled by 2.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});

  // The offset from the parent is (0, 5, 0); a turn about y leaves it alone and the scale of 2
  // halves it to 2.5.
  child.SetPosition({10, 5, 0});
  ExpectNear(child.localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentKeepsOrResetsTheWorldPose) {
  Transform& other = world.CreateObject("other").transform();
  other.SetLocalPosition({0, 3, 0});
  parent.SetLocalPosition({1, 0, 0});
  child.SetLocalPosition({1, 0, 0});

  // The child stands at world x = 1 + 1 = 2. Keeping that under a parent at y = 3 needs the local
  // position (2, -3, 0).
  child.SetParent(&other, true);
  ExpectNear(child.position(), {2, 0, 0});
  ExpectNear(child.localPosition(), {2, -3, 0});

  // With false the local numbers stay and the world position moves: (1, 0, 0) + (2, -3, 0) = (3,
  // -3, 0).
  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {2, -3, 0});
  ExpectNear(child.position(), {3, -3, 0});

  child.SetParent(nullptr, true);
  EXPECT_EQ(child.parent(), nullptr);
  ExpectNear(child.localPosition(), {3, -3, 0});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
  Transform& second = world.CreateObject("second", &parent).transform();
  Transform& third = world.CreateObject("third", &parent).transform();
  EXPECT_EQ(parent.childCount(), 3);
  EXPECT_EQ(parent.GetChild(0), &child);
  EXPECT_EQ(third.GetSiblingIndex(), 2);
  // The order goes from child, second, third to third, child, second.
  third.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &third);
  EXPECT_EQ(parent.GetChild(1), &child);
  // Now the order is third, second, child, which puts second at index 1.
  child.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(2), &child);
  EXPECT_EQ(second.GetSiblingIndex(), 1);
  EXPECT_EQ(parent.GetChild(3), nullptr);
  EXPECT_EQ(parent.Find("second"), &second);
}

TEST_F(TransformTest, ReparentingUnderADescendantIsRefused) {
  // Accepting this would make a cycle in which walks to the root never end, so both links must
  // remain as they were.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  Object& sleeping = world.CreateObject("sleeping");
  sleeping.SetActive(false);
  child.SetParent(&sleeping.transform());
  // The child's own flag is still set, which is why detaching it below makes it active again.
  EXPECT_FALSE(child.object().activeInHierarchy());
  child.SetParent(nullptr);
  EXPECT_TRUE(child.object().activeInHierarchy());
}

TEST_F(TransformTest, PathNamesTheObjectFromItsRoot) {
  EXPECT_EQ(child.object().Path(), "parent/child");
  EXPECT_EQ(world.Find("parent/child"), &child.object());
}

}  // namespace
}  // namespace engine
