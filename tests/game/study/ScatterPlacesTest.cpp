/*
 * Checks the places where letters may be scattered and the random choice among them. The
 * parameterised test measures the places found in several small rooms, treating a letter as a
 * circle of the given radius; the other tests use one long strip to check how many places Pick
 * returns and how it depends on the generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "RectDistance.h"
#include "engine/math/Random.h"
#include "game/study/ScatterPlaces.h"

namespace com::Orblin::Verdanta::Study {
namespace {

// Rectangles are given as x, y, width and height. The last field is the exact number of places
// expected.
struct Room {
  const char* name;
  engine::Rect area;
  std::vector<engine::Rect> keepClear;
  float radius;
  size_t places;
};

// GoogleTest finds this by argument type, so it has to stay in Room's namespace; failures then
// show the room's name.
void PrintTo(const Room& room, std::ostream* out) {
  *out << room.name;
}

class ScatterPlacesTest : public ::testing::TestWithParam<Room> {};

// Every place lies inside the area with its whole letter, clear of what it must keep free, and
// two radii from every other place.
TEST_P(ScatterPlacesTest, PlacesKeepTheirLettersInsideApartAndClear) {
  const Room& room = GetParam();
  const ScatterPlaces scatter(room.area, room.keepClear, room.radius);
  const auto& places = scatter.places();
  EXPECT_EQ(places.size(), room.places);
  for (size_t i = 0; i < places.size(); ++i) {
    const engine::Vec2 p = places[i];
    EXPECT_GE(p.x - room.radius, room.area.xMin());
    EXPECT_LE(p.x + room.radius, room.area.xMax());
    EXPECT_GE(p.y - room.radius, room.area.yMin());
    EXPECT_LE(p.y + room.radius, room.area.yMax());
    for (const engine::Rect& rect : room.keepClear) EXPECT_GE(DistanceToRect(p, rect), room.radius);
    for (size_t j = 0; j < i; ++j)
      EXPECT_GE(engine::Vec2::Distance(p, places[j]), 2 * room.radius) << i << " and " << j;
  }
}

// In the first room centres can lie from x 50 to 150 at y 50, which fits two exactly 100 apart. In
// the second, the block from 150 to 250 leaves room for one on each side. In the third, 90 is less
// than the 100 a letter needs. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ScatterPlacesTest,
    ::testing::Values(
        Room{"RoomForTwoSideBySide", {0, 0, 200, 100}, {}, 50, 2},
        Room{"AKeepClearSplittingTheArea", {0, 0, 400, 100}, {{150, 0, 100, 100}}, 50, 2},
        Room{"NoRoomAtAll", {0, 0, 90, 90}, {}, 50, 0},
        Room{"AKeepClearOverEverything", {0, 0, 400, 400}, {{-10, -10, 420, 420}}, 50, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ScatterPlacesPick, TakesAsManyAsAskedAndNoMoreThanThereAre) {
  const ScatterPlaces scatter({0, 0, 1000, 100}, {}, 50);
  const size_t all = scatter.places().size();
  // Keeps the request for 4 below the number available, so that it tests a real choice.
  ASSERT_GE(all, 5u);
  engine::Random random(3);
  EXPECT_EQ(scatter.Pick(4, random).size(), 4u);
  EXPECT_EQ(scatter.Pick(static_cast<int>(all) + 2, random).size(), all);
  EXPECT_EQ(scatter.Pick(0, random).size(), 0u);
}

// A replay seeds the generator and gets the same letters in the same places.
TEST(ScatterPlacesPick, OneSeedOneChoiceAndAnyPlaceCanComeUp) {
  const ScatterPlaces scatter({0, 0, 1000, 100}, {}, 50);
  engine::Random first(11), second(11);
  const auto a = scatter.Pick(3, first);
  const auto b = scatter.Pick(3, second);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  std::vector<bool> seen(scatter.places().size(), false);
  engine::Random random(5);
  // The fixed seed makes these hundred draws the same on each run, so the result does not vary by
  // chance.
  for (int run = 0; run < 100; ++run) {
    const engine::Vec2 p = scatter.Pick(1, random).front();
    // Compares with ==, so it relies on Pick returning the places unchanged.
    const auto at = std::find(scatter.places().begin(), scatter.places().end(), p);
    seen[static_cast<size_t>(at - scatter.places().begin())] = true;
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study
