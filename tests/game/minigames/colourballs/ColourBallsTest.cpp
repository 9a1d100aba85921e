/*
 * Plays the colour-ball scene headlessly and checks what happens when a ball reaches the net. A
 * driver puts balls into the net's zone, the static score and the on-screen label are read back,
 * and replacements are found by comparing the tagged balls before and after. Other tests cover
 * where new balls may appear, objects with an unknown tag, and the way in from the showcase and
 * back. The score is shared static state, so the fixture resets it before the scene loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ColourBallsDriver.h"
#include "MainScene.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/minigames/colourballs/PointsCounter.h"
#include "game/minigames/colourballs/Scoring.h"

namespace {

// The colour-ball scene as it opens with --scene.
class ColourBallsTest : public ::testing::Test {
 protected:
  // Components are registered before the scene that uses them loads, and one frame runs before the
  // net is looked up. The balls are then held, so that a test decides which one scores. A fatal
  // failure here keeps gtest from running the test body, which is why the tests use net without
  // checking it.
  void SetUp() override {
    quillora::RegisterGameComponents();
    Scoring::scoreValue = 0;
    ASSERT_TRUE(harness.LoadScene("ColourBalls"));
    harness.RunFrames(1);
    net = driver.net();
    ASSERT_NE(net, nullptr);
    driver.HoldTheBalls();
  }

  std::vector<engine::Object*> Balls(const std::string& tag) {
    return harness.world().FindAllWithTag(tag);
  }
  // Finds replacements: balls that carry the tag now but are not in the set taken before scoring.
  // Take that set before the ball goes in, or the new ball counts as an old one.
  std::vector<engine::Object*> Others(const std::string& tag,
                                      const std::set<engine::Object*>& old) {
    std::vector<engine::Object*> fresh;
    for (engine::Object* ball : Balls(tag))
      if (!old.contains(ball)) fresh.push_back(ball);
    return fresh;
  }
  std::string Label() {
    return harness.world().Find("Canvas/Score/Value")->GetComponent<engine::TextLabel>()->text;
  }

  engine::testing::World harness;
  // Declared after harness because it is built on it; members are destroyed in reverse order, so
  // the driver goes first.
  quillora::test::ColourBallsDriver driver{harness};
  engine::Object* net = nullptr;
};

// What one colour should do: the least it adds to the score, whether a new ball replaces it, and
// the new ball's turn about z in degrees. The turn is not looked at when replaced is false.
struct ColourCase {
  const char* tag;
  int points;
  bool replaced;
  float degrees;
};

class ColourBallScoreTest : public ColourBallsTest,
                            public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourBallScoreTest, ABallInTheNetScoresByItsColourAndComesBackElsewhere) {
  const ColourCase& c = GetParam();
  const std::vector<engine::Object*> before = Balls(c.tag);
  const std::set<engine::Object*> old(before.begin(), before.end());
  const int scoreBefore = Scoring::scoreValue;
  ASSERT_TRUE(
      driver.Score(*before.front(), net->transform().position() + engine::Vec3{0, 0.6f, 0}, 2));
  // A lower bound, so points from another ball during the same run do not fail the test. For
  // yellow, with 0 points, it says only that the score does not drop.
  EXPECT_GE(Scoring::scoreValue - scoreBefore, c.points);
  // The label is compared after one more frame, which gives it time to take up the new score.
  harness.RunFrames(1);
  EXPECT_EQ(Label(), "score: " + std::to_string(Scoring::scoreValue));
  const std::vector<engine::Object*> fresh = Others(c.tag, old);
  ASSERT_EQ(fresh.size(), c.replaced ? 1u : 0u);
  if (!c.replaced) return;
  const engine::Object& ball = *fresh.front();
  EXPECT_TRUE(ball.activeInHierarchy());
  EXPECT_EQ(&ball.scene(), &net->scene());
  const engine::Vec3 angles = ball.transform().eulerAngles();
  // Compares angles modulo a full turn, since the same rotation may be read back as a negative or
  // a positive angle. For red, 284 - (-76) = 360 and the remainder is 0, so 284 passes just as -76
  // does.
  EXPECT_NEAR(std::remainder(angles.z - c.degrees, 360.0f), 0, 1) << angles.z;
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourBallScoreTest,
                         ::testing::Values(ColourCase{"red", 2, true, -76},
                                           ColourCase{"blue", 5, true, 92},
                                           ColourCase{"orange", 10, true, 92},
                                           ColourCase{"yellow", 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.tag); });

// New balls come back on whole places of the field, never on its upper ends, and never inside
// the zone, which would score them again at once: here it is moved over most of the field.
TEST_F(ColourBallsTest, NewBallsLandOnWholePlacesOutsideTheZone) {
  net->transform().SetPosition({-1.5f, 0, 0});
  // Read after the move, so that the balls below are brought to the net's new place.
  const engine::Vec3 net1 = net->transform().position();
  auto* counter = net->GetComponent<PointsCounter>();
  std::set<std::pair<int, int>> places;
  // Places are random, so one ball proves little: sixty rounds each score one red ball and check
  // the single ball that replaces it.
  for (int round = 0; round < 60; ++round) {
    const std::vector<engine::Object*> reds = Balls("red");
    const std::set<engine::Object*> old(reds.begin(), reds.end());
    ASSERT_TRUE(driver.Score(*reds.front(), net1, 1)) << round;
    const std::vector<engine::Object*> fresh = Others("red", old);
    ASSERT_EQ(fresh.size(), 1u);
    const engine::Vec3 at = fresh.front()->transform().position();
    // Rounds to the nearest whole place, then checks that the position was already there within
    // 1e-4. A ball at 2.5 would round to 3 and fail by 0.5. The lower bounds are inclusive and the
    // upper ones exclusive.
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    EXPECT_NEAR(at.x, x, 1e-4f);
    EXPECT_NEAR(at.y, y, 1e-4f);
    EXPECT_GE(x, PointsCounter::kLeft);
    EXPECT_LT(x, PointsCounter::kRight);
    EXPECT_GE(y, PointsCounter::kBottom);
    EXPECT_LT(y, PointsCounter::kTop);
    // The zone is 18 wide and 0.8 high round y = 0: a ball of radius 0.31 must sit 2 rows off.
    EXPECT_GE(std::abs(y), 1) << "inside the zone";
    places.insert({x, y});
  }
  EXPECT_GT(places.size(), 20u) << "spread over the field";
  EXPECT_NE(counter, nullptr);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(ColourBallsTest, AnUnknownTagIsIgnored) {
  engine::Object& stone = harness.world().CreateObject("Stone");
  stone.SetTag("green");
  stone.transform().SetPosition(net->transform().position());
  auto& body = stone.AddComponent<engine::Rigidbody2D>();
  // Without gravity the stone stays in the zone for all five frames instead of falling out of it
  // before it can be judged.
  body.SetGravityScale(0);
  stone.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
  const int score = Scoring::scoreValue;
  harness.RunFrames(5);
  EXPECT_TRUE(stone.alive());
  EXPECT_EQ(Scoring::scoreValue, score);
}

// Uses a plain test with its own world, because it has to begin in the showcase and not in the
// ball scene that the fixture opens. Two frames run after each scene appears, before its button is
// looked up and tapped.
TEST(ColourBallsSceneTest, TheShowcaseOpensTheBallsAndTheirHomeButtonGoesBack) {
  quillora::RegisterGameComponents();
  engine::testing::World harness;
  ASSERT_TRUE(harness.LoadScene("Showcase"));
  harness.RunFrames(2);
  harness.Tap(quillora::test::ScreenCentre(*harness.world().Find("Canvas/Colour Balls Button")));
  ASSERT_TRUE(harness.RunUntil(
      [&] { return harness.scenes().GetSceneByName("ColourBalls") != nullptr; }, 1));
  harness.RunFrames(2);
  harness.Tap(quillora::test::ScreenCentre(*harness.world().Find("Canvas/Back Button")));
  EXPECT_TRUE(
      harness.RunUntil([&] { return harness.scenes().GetSceneByName("Showcase") != nullptr; }, 1));
}

}  // namespace
