/*
 * Loads an authored rope scene and checks that its joints work as they do when built in code. One
 * test reads the loaded settings, lets the rope hang, cuts it at a link found by a point query and
 * watches what falls into a trigger. The other copies the chain and checks which bodies the copy's
 * hinges refer to.
 */
#include <gmock/gmock.h>

#include "Physics2DTest.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/scene/SceneManager.h"

namespace engine::test {
namespace {

// Counts what falls into the trigger it sits on.
class Catcher : public Component, public ContactListener2D {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { caught.push_back(other.object().name()); }
  std::vector<std::string> caught;
};

using SceneAuthoringTest = Physics2DTest;

TEST_F(SceneAuthoringTest, AnAuthoredChainHangsAndDropsItsLetterWhenCut) {
  ASSERT_TRUE(harness.LoadScene("Rope2D"));
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty log.
  EXPECT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
  Object& weight = *world.Find("Chain/Weight");
  Object& letter = *world.Find("Chain/Weight/Letter");
  auto& catcher = world.Find("Mouth")->AddComponent<Catcher>();
  EXPECT_FLOAT_EQ(weight.GetComponent<Rigidbody2D>()->mass(), 2);
  const auto* limited = world.Find("Chain/Link1")->GetComponent<HingeJoint2D>();
  EXPECT_TRUE(limited->useLimits());
  EXPECT_FLOAT_EQ(limited->upperAngle(), 45);
  EXPECT_EQ(letter.GetComponent<PolygonCollider2D>()->attachedRigidbody(),
            weight.GetComponent<Rigidbody2D>());

  harness.RunFrames(50);
  // The weight hangs 0.6 below the end of the second link.
  const Vec3 linkEnd = world.Find("Chain/Link1")->transform().TransformPoint(Vec3(0, -0.6f, 0));
  EXPECT_NEAR(At(weight).x, linkEnd.x, 0.02f);
  EXPECT_NEAR(At(weight).y, linkEnd.y, 0.02f);
  // Nothing may have been caught before the cut, or the later check wouldn't show that the cut
  // caused the fall.
  EXPECT_TRUE(catcher.caught.empty());

  // Cut the chain where a finger would touch it.
  Collider2D* touched = physics.OverlapPoint(At(*world.Find("Chain/Link0")));
  ASSERT_NE(touched, nullptr);
  ASSERT_TRUE(touched->CompareTag("Link"));
  // Takes Link0 out of the chain; `touched` belongs to that object and isn't used after this.
  world.Destroy(touched->object());
  harness.RunFrames(75);
  // A superset, because Link1 is cut loose as well and may also fall in.
  EXPECT_THAT(catcher.caught, ::testing::IsSupersetOf({"Weight", "Letter"}));
  EXPECT_THAT(catcher.caught, ::testing::Not(::testing::Contains("Link0")));
  EXPECT_EQ(world.Find("Chain/Link1")->GetComponent<HingeJoint2D>(), nullptr);
}

TEST_F(SceneAuthoringTest, ACopiedChainIsJoinedToItsOwnLinks) {
  ASSERT_TRUE(harness.LoadScene("Rope2D"));
  Object& chain = *world.Find("Chain");
  Object& copy = world.Instantiate(chain, Vec3(5, 0, 0), Quat::Identity());
  const auto* hinge = copy.transform().Find("Link1")->object().GetComponent<HingeJoint2D>();
  // References inside the copied hierarchy have to point into the copy. A hinge still connected to
  // the original Link0 would tie the two chains together.
  EXPECT_EQ(hinge->connectedBody(),
            copy.transform().Find("Link0")->object().GetComponent<Rigidbody2D>());
  // The copy's first link still hangs from the scene's hook, 5 units away: it swings over.
  harness.RunFrames(1);
  EXPECT_TRUE(hinge->connected());
}

}  // namespace
}  // namespace engine::test
