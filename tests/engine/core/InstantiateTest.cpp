/*
 * Checks that instantiating an object copies its whole hierarchy, component fields and pose, and
 * redirects references between copied objects to their copies. Recorder supplies both the fields
 * to compare and the callbacks counted in the shared Journal. A copy keeps its original's name, so
 * journal counts under one name cover both objects. The tests also vary parent, active state and
 * component registration.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using InstantiateTest = RecorderWorldTest;

TEST_F(InstantiateTest, DeepCopyRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
  Object& outside = world.CreateObject("outside");
  Object& root = world.CreateObject("root");
  Object& leaf = world.CreateObject("leaf", &root.transform());
  root.SetTag("collect");
  root.SetLayer(5);
  Recorder& rootRecorder = root.AddComponent<Recorder>();
  Recorder& leafRecorder = leaf.AddComponent<Recorder>();
  rootRecorder.number = 7;
  rootRecorder.label = "seven";
  rootRecorder.target = &leaf;
  rootRecorder.peer = &leafRecorder;
  // Mixes one reference inside the copied tree with one outside it, so the list shows that
  // remapping is decided per element.
  rootRecorder.targets = {&leaf, &outside};
  leafRecorder.target = &outside;

  Object& copy = world.Instantiate(root);
  Object& copiedLeaf = copy.transform().GetChild(0)->object();
  const Recorder& copied = *copy.GetComponent<Recorder>();
  EXPECT_NE(&copy, &root);
  EXPECT_EQ(copy.name(), "root");
  EXPECT_EQ(copy.tag(), "collect");
  EXPECT_EQ(copy.layer(), 5);
  EXPECT_EQ(copied.number, 7);
  EXPECT_EQ(copied.label, "seven");
  EXPECT_EQ(copied.target.get(), &copiedLeaf);
  EXPECT_EQ(copied.peer.get(), copiedLeaf.GetComponent<Recorder>());
  ASSERT_EQ(copied.targets.size(), 2u);
  EXPECT_EQ(copied.targets[0].get(), &copiedLeaf);
  EXPECT_EQ(copied.targets[1].get(), &outside);
  EXPECT_EQ(copiedLeaf.GetComponent<Recorder>()->target.get(), &outside);
  // Creation of the whole copy comes before any enabling.
  EXPECT_EQ(Journal::entries().back(), "leaf:OnEnable");
  // One creation comes from adding the component to the original and one from the copy, which
  // shares the name root.
  EXPECT_EQ(Journal::Count("root:OnCreate"), 2);
}

TEST_F(InstantiateTest, ParentAndPoseFollowTheRequest) {
  Object& original = world.CreateObject("original");
  Transform& holder = world.CreateObject("holder").transform();
  holder.SetLocalPosition({10, 0, 0});
  original.transform().SetLocalPosition({1, 2, 3});

  // With false the local pose is kept, so under the holder at x = 10 the copy stands at world (11,
  // 2, 3).
  Object& local = world.Instantiate(original, &holder, false);
  EXPECT_EQ(local.transform().parent(), &holder);
  EXPECT_EQ(local.transform().localPosition(), Vec3(1, 2, 3));

  // With true the world pose is kept instead; the local position must become (-9, 2, 3) to cancel
  // the holder's offset.
  Object& kept = world.Instantiate(original, &holder, true);
  EXPECT_EQ(kept.transform().position(), Vec3(1, 2, 3));

  // The given position is in world space even with a parent, which makes the local position (-10,
  // 5, 0).
  Object& placed = world.Instantiate(original, Vec3{0, 5, 0}, Quat::Identity(), &holder);
  EXPECT_EQ(placed.transform().position(), Vec3(0, 5, 0));
}

TEST_F(InstantiateTest, InactiveTemplateCopiesStayInactiveAndUnregisteredComponentsAreReported) {
  class Unlisted : public Component {};
  Object& original = world.CreateObject("original");
  original.SetActive(false);
  original.AddComponent<Unlisted>();
  original.AddComponent<Recorder>();
  Object& copy = world.Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  // An unregistered type is left out of the copy and reported, without stopping the Recorder after
  // it from being copied.
  EXPECT_EQ(copy.GetComponent<Unlisted>(), nullptr);
  EXPECT_NE(copy.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(harness.log().ContainsError("Unlisted on 'original': its type is not registered"));
  EXPECT_EQ(Journal::Count("original:OnCreate"), 0);
}

}  // namespace
}  // namespace engine::test
