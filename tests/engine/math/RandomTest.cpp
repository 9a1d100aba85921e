/*
 * Checks that seeded random draws are repeatable, stay in range and are evenly spread. A generator
 * is a sequence that each draw moves forward, so the order of calls matters and tests reseed, or
 * build a new generator, to get back to a known point. Bounds and spread are checked over many
 * draws from fixed seeds, which keeps the outcome the same from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Takes the generator by reference, so it moves on by these draws and a second call continues the
// sequence.
std::vector<int> Draws(Random& random, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000));
  return draws;
}

TEST(RandomSequence, IsFixedForASeedOnEveryPlatform) {
  // Pinned values: a change here breaks every recorded, seeded game.
  Random random(42);
  EXPECT_EQ(Draws(random, 8), (std::vector<int>{926, 209, 435, 755, 957, 946, 100, 271}));
  // Reseeding goes back to the start, so the values below come from the first two draws, not the
  // ninth and tenth.
  random.Seed(42);
  EXPECT_FLOAT_EQ(random.Value(), 0.761558294f);
  EXPECT_FLOAT_EQ(random.Value(), 0.418087274f);
}

TEST(RandomSequence, SameSeedSameDrawsOfEveryKind) {
  Random a(2024);
  Random b(2024);
  // The kinds are interleaved, so if one consumed a differing amount of the sequence, all later
  // draws would drift apart too.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.Range(-50, 50), b.Range(-50, 50));
    EXPECT_EQ(a.Range(-1.0f, 3.0f), b.Range(-1.0f, 3.0f));
    EXPECT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
    EXPECT_EQ(a.Rotation(), b.Rotation());
  }
  Random c(2025);
  // a has already moved on, so it is reseeded to compare both seeds from their first draw.
  a.Seed(2024);
  EXPECT_NE(Draws(a, 20), Draws(c, 20));
  // Seeding restarts the sequence.
  a.Seed(7);
  const std::vector<int> first = Draws(a, 20);
  a.Seed(7);
  EXPECT_EQ(Draws(a, 20), first);
}

struct IntRange {
  int min;
  int max;
};

TEST(RandomRangeInt, CoversMinToMaxMinusOneAndNeverMax) {
  Random random(5);
  const IntRange ranges[] = {{0, 2}, {-3, 4}, {10, 11}, {0, 10}, {-100, -90}};
  for (const IntRange& r : ranges) {
    SCOPED_TRACE(::testing::Message() << "[" << r.min << ", " << r.max << ")");
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int value = random.Range(r.min, r.max);
      ASSERT_GE(value, r.min);
      ASSERT_LT(value, r.max);
      seen.insert(value);
    }
    // The set drops duplicates and the asserts bound its members, so a full count means every
    // value was drawn. {10, 11} can only give 10.
    EXPECT_EQ(static_cast<int>(seen.size()), r.max - r.min);
  }
}

TEST(RandomRangeInt, IsEvenlySpread) {
  Random random(11);
  std::array<int, 6> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 6)];
  // Each face is expected 10000 times, give or take 500, over five standard deviations of about
  // 91.
  for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
}

TEST(RandomRangeInt, EmptyOrReversedRangesGiveMin) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int i = 0; i < 1000; ++i) {
    // The width here is 2^32 - 1, which does not fit in an int.
    EXPECT_LT(random.Range(kMin, kMax), kMax);
    EXPECT_EQ(random.Range(kMax - 1, kMax), kMax - 1);
  }
}

// Seeds whose first Value() is exactly 0 and exactly 1, found by search.
constexpr uint64_t kSeedDrawingZero = 10483741;
// Both seeds depend on the exact sequence, so changing the generator means searching for them
// again.
constexpr uint64_t kSeedDrawingOne = 6789416;

TEST(RandomRangeFloat, IncludesBothEnds) {
  // Only the first draw after seeding is known to be extreme, so each check builds its own
  // generator. The comparisons are exact, leaving no room for rounding at the ends.
  EXPECT_EQ(Random(kSeedDrawingZero).Value(), 0.0f);
  EXPECT_EQ(Random(kSeedDrawingOne).Value(), 1.0f);
  EXPECT_EQ(Random(kSeedDrawingZero).Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(Random(kSeedDrawingOne).Range(0.1f, 0.7f), 0.7f);
  EXPECT_EQ(Random(kSeedDrawingOne).Range(-2.5f, 1e6f), 1e6f);
  // The bounds may come either way round.
  EXPECT_EQ(Random(kSeedDrawingZero).Range(3.0f, -1.0f), 3.0f);
  // A draw of 0 gives the first argument and a draw of 1 the second, even when reversed.
  EXPECT_EQ(Random(kSeedDrawingOne).Range(3.0f, -1.0f), -1.0f);
  EXPECT_EQ(Random(1).Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomRangeFloat, StaysWithinTheBounds) {
  Random random(17);
  for (int i = 0; i < 20000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float ranged = random.Range(0.1f, 0.3f);
    ASSERT_GE(ranged, 0.1f);
    ASSERT_LE(ranged, 0.3f);
  }
}

TEST(RandomGeometry, PointsAndRotationsHaveTheirShape) {
  Random random(8);
  Vec3 sum;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
    EXPECT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
    const Vec3 onSphere = random.OnUnitSphere();
    EXPECT_NEAR(onSphere.Magnitude(), 1, 1e-5f);
    // The mean of 2000 independent unit vectors typically has a length near 1 / sqrt(2000) =
    // 0.022, well under the limit of 0.05.
    sum += onSphere;
    const Quat q = random.Rotation();
    EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
  }
  // Uniform on the sphere: no direction is favoured.
  EXPECT_LT((sum / 2000.0f).Magnitude(), 0.05f);
}

TEST(RandomShared, IsSeedableForTests) {
  // The shared generator outlives this test and stays where these draws leave it, so other users
  // must seed it themselves.
  Random::Shared().Seed(99);
  Random expected(99);
  EXPECT_EQ(Draws(Random::Shared(), 10), Draws(expected, 10));
  EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

TEST(RandomClockSeed, NeverRepeats) {
  std::set<uint64_t> seeds;
  // Calls in a tight loop can fall on the same clock reading, yet each must still add a new seed
  // to the set.
  for (int i = 0; i < 1000; ++i) seeds.insert(Random::ClockSeed());
  EXPECT_EQ(seeds.size(), 1000u);
}

}  // namespace
}  // namespace engine
