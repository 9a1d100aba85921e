#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../services/ServicesTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/profiles/ChildProfiles.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using quillora::test::AnswerGate;
using quillora::test::OpenGate;

// The start screen's row, in screen points from the bottom left: the children, the add button
// while fewer than four, the delete button while there is one; side by side, centred, 116
// apart.
engine::Vec2 RowButton(int index, int children) {
  const int count = children + (children < 4 ? 1 : 0) + (children > 0 ? 1 : 0);
  return {640 + 116 * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), 318};
}
// The picture panel's first picture (the lion) and fourth (the dog).
constexpr engine::Vec2 kLion{415, 380};
constexpr engine::Vec2 kDog{865, 380};
// The deletion questions' buttons.
constexpr engine::Vec2 kDelete{490, 190};
constexpr engine::Vec2 kKeep{790, 190};

class ChildPickerTest : public ::testing::Test {
 protected:
  ChildPickerTest() {
    engine::testing::World::Options options;
    options.storeFile = folder.path() / "settings.db";
    harness.emplace(options);
    quillora::RegisterGameComponents();
    EXPECT_TRUE(harness->LoadScene("Start"));
    harness->RunFrames(2);
  }

  ChildProfiles& children() { return ChildProfiles::Of(harness->world()); }
  void Tap(engine::Vec2 point) {
    harness->Tap(point);
    harness->RunFrames(3);
  }
  bool Showing(const std::string& nameOrPath) {
    return harness->world().Find(nameOrPath) != nullptr;
  }
  bool Ringed(int slot) {
    return Showing("Canvas/Children/Child " + std::to_string(slot) + "/Ring");
  }
  // Taps the add button of a row of `count` children and then a picture.
  void AddChild(int count, engine::Vec2 picture) {
    Tap(RowButton(count, count));
    ASSERT_TRUE(Showing("Picture Panel"));
    Tap(picture);
    EXPECT_FALSE(Showing("Picture Panel"));
  }
  // The delete button of a row of `count` children, then the gate answered.
  void AskToDelete(int count) {
    Tap(RowButton(count + 1, count));
    ParentalGate* gate = OpenGate(*harness);
    ASSERT_NE(gate, nullptr);
    AnswerGate(*gate);
    harness->RunFrames(3);
  }

  engine::TempFolder folder;
  std::optional<engine::testing::World> harness;
};

TEST_F(ChildPickerTest, AChildAddsThemselvesWithAPictureAndPicksWhoPlays) {
  EXPECT_FALSE(Showing("Child 1"));
  EXPECT_FALSE(Showing("Delete Child")) << "nobody to delete";
  AddChild(0, kLion);
  AddChild(1, kDog);
  ASSERT_EQ(children().children().size(), 2u);
  EXPECT_EQ(children().children()[0].picture, "pictures/word_lion.png");
  EXPECT_EQ(children().children()[1].picture, "pictures/word_dog.png");
  EXPECT_EQ(children().current()->id, 2) << "the child just added plays";
  EXPECT_TRUE(Showing("Child 2"));
  EXPECT_FALSE(Showing("Child 3"));
  EXPECT_TRUE(Ringed(2));
  EXPECT_FALSE(Ringed(1));

  Tap(RowButton(0, 2));
  EXPECT_EQ(children().current()->id, 1);
  EXPECT_TRUE(Ringed(1));
  EXPECT_FALSE(Ringed(2));

  AddChild(2, kLion);
  AddChild(3, kLion);
  EXPECT_FALSE(Showing("Add Child")) << "four children are kept";
  EXPECT_EQ(harness->log().Errors(), std::vector<std::string>{});
}

// Deleting asks the parental gate, then twice; a "keep" at either question keeps the child.
TEST_F(ChildPickerTest, DeletingAsksTheGateAndThenTwice) {
  AddChild(0, kLion);
  AddChild(1, kDog);
  for (int keptAt : {1, 2}) {
    SCOPED_TRACE(keptAt);
    AskToDelete(2);
    ASSERT_TRUE(Showing("Delete Questions"));
    if (keptAt == 2) Tap(kDelete);
    ASSERT_TRUE(Showing("Delete Questions"));
    Tap(kKeep);
    EXPECT_FALSE(Showing("Delete Questions"));
    EXPECT_EQ(children().children().size(), 2u);
  }
  Tap(RowButton(3, 2));
  ParentalGate* gate = OpenGate(*harness);
  ASSERT_NE(gate, nullptr);
  gate->Close();
  harness->RunFrames(3);
  EXPECT_FALSE(Showing("Delete Questions")) << "a closed gate asks nothing";

  AskToDelete(2);
  Tap(kDelete);
  Tap(kDelete);
  EXPECT_FALSE(Showing("Delete Questions"));
  ASSERT_EQ(children().children().size(), 1u);
  EXPECT_EQ(children().children()[0].id, 1) << "the child playing was the one deleted";
  EXPECT_EQ(harness->store().KeysStartingWith("child2."), std::vector<std::string>{});
  EXPECT_FALSE(Showing("Child 2"));
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
