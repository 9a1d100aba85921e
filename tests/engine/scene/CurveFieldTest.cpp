/*
 * Checks that a Curve field of a component can be filled from a scene file. A small component is
 * registered with its curve as a field, the scene is loaded through the harness, and the curve is
 * read back from the object built. Registration has to come before loading, as the loader finds
 * types and fields by their registered names.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurveField.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

// The default line gives 1 at time 1. The tests expect 2 there, so a curve that was never read
// from the file fails.
struct CurveHolder : Component {
  Curve curve = Curve::Linear(0, 0, 1, 1);
};

class CurveFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Global()
        .Register<CurveHolder>("CurveHolder")
        .Field("curve", &CurveHolder::curve);
  }
  testing::World harness{TestFolders()};
};

TEST_F(CurveFieldTest, KeysAreReadSortedAndCopiedWithTheComponent) {
  ASSERT_TRUE(harness.LoadScene("CurveField"));
  Object* eased = harness.world().Find("Eased");
  ASSERT_NE(eased, nullptr);
  const Curve& curve = eased->GetComponent<CurveHolder>()->curve;
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 2) << "held after the last key";

  Object& copy = harness.world().Instantiate(*eased);
  // The copy has to carry the loaded keys and not fall back to the default curve of a new
  // component.
  EXPECT_FLOAT_EQ(copy.GetComponent<CurveHolder>()->curve.Evaluate(1), 2);
}

TEST_F(CurveFieldTest, AnUnknownKeyMemberIsAnAuthoringErrorNamingTheField) {
  ASSERT_TRUE(harness.LoadScene("CurveField"));
  bool reported = false;
  // Both words must occur in the same entry, so that the message ties the unknown member to its
  // object.
  for (const LogEntry& entry : harness.log().entries())
    reported |= entry.message.find("Broken") != std::string::npos &&
                entry.message.find("slope") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace engine::test
