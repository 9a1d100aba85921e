/*
 * Checks that a gradient written in a scene file reaches a component field, survives copying and
 * reports bad input. A small component with one gradient is registered, then the GradientField
 * scene is loaded, and the tests look at its objects or count the log entries made during the
 * load.
 */
#include <gtest/gtest.h>

#include <string>

#include "Journal.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GradientField.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

struct GradientHolder : Component {
  Gradient gradient{{{Color::Black(), 0}}, {}};
};

class GradientFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registration has to come before the load, because the scene refers to the component by
    // this name.
    ComponentRegistry::Global()
        .Register<GradientHolder>("GradientHolder")
        .Field("gradient", &GradientHolder::gradient);
    ASSERT_TRUE(harness.LoadScene("GradientField"));
  }
  const Gradient& Of(const char* name) {
    return harness.world().Find(name)->GetComponent<GradientHolder>()->gradient;
  }
  // Counts the entries that mention both texts, so a result of 1 also rules out a repeated report.
  int Reports(const std::string& object, const std::string& member) {
    int count = 0;
    for (const LogEntry& entry : harness.log().entries())
      count += entry.message.find(object) != std::string::npos &&
               entry.message.find(member) != std::string::npos;
    return count;
  }
  testing::World harness{TestFolders()};
};

TEST_F(GradientFieldTest, KeysAreReadSortedAndCopiedWithTheComponent) {
  const Gradient& fading = Of("Fading");
  EXPECT_EQ(fading.Evaluate(0), Color::Red());
  EXPECT_EQ(fading.Evaluate(1), Color::Blue().WithAlpha(0));
  // Halfway from opaque red to transparent blue, red falls to 0.5 while blue rises to 0.5, and
  // alpha drops from 1 to 0.5.
  EXPECT_EQ(fading.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(Of("ColourOnly").Evaluate(0.7f), Color::Green()) << "opaque without alpha keys";

  Object& copy = harness.world().Instantiate(*harness.world().Find("Fading"));
  EXPECT_EQ(copy.GetComponent<GradientHolder>()->gradient.Evaluate(0.5f),
            (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(GradientFieldTest, AnUnknownMemberOrAValueOfTheWrongShapeIsAnAuthoringError) {
  EXPECT_EQ(Reports("Broken", "colour"), 1);
  EXPECT_EQ(Reports("Broken", "alphas"), 1);
  EXPECT_EQ(Reports("NotARecord", "gradient"), 1);
}

}  // namespace
}  // namespace engine::test
