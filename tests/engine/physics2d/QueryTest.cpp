/*
 * Asks ray and overlap queries about a fixed row of colliders along the x axis and compares what
 * they find by object name. The constructor builds the row, and no test here runs a frame, so the
 * queries have to see new and moved colliders without a physics step. The layer mask test repeats
 * one ray through the row with different masks.
 */
#include <algorithm>
#include <ostream>

#include "Physics2DTest.h"
#include "engine/physics2d/CapsuleCollider2D.h"

namespace engine::test {
namespace {

// Three walls across the x axis at x = 2, 4 and 6, on layers 1, 2 and 3; a trigger at 8 on 3.
class QueryTest : public Physics2DTest {
 protected:
  QueryTest() {
    for (int i = 0; i < 3; ++i) {
      // For i = 0 this is Wall1 at x = 2 on layer 1, covering x from 1.75 to 2.25 and y from -2 to
      // 2.
      Object& wall = Spawn("Wall" + std::to_string(i + 1), {2.0f * (i + 1), 0});
      wall.SetLayer(i + 1);
      Box(wall, {0.5f, 4});
    }
    Object& zone = Spawn("Zone", {8, 0});
    zone.SetLayer(3);
    Box(zone, {1, 1}, true);
  }

  // A null collider becomes "none", so a query that finds nothing can be compared like one that
  // does.
  static std::string NameOf(const Collider2D* collider) {
    return collider ? collider->object().name() : "none";
  }
};

TEST_F(QueryTest, ARayReportsItsNearestHit) {
  const std::optional<RaycastHit2D> hit = physics.Raycast({0, 1}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(hit->collider), "Wall1");
  EXPECT_NEAR(hit->point.x, 1.75f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 1, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit->distance, 1.75f, 1e-4f);
  EXPECT_NEAR(hit->fraction, 1.75f / Physics2D::kMaximumRayLength, 1e-6f);

  // The direction has length 2 but the distance still counts in world units: the hit at 1.75 of
  // 3.5 gives 0.5. Without normalizing, the ray would be 7 long and the fraction 0.25.
  const std::optional<RaycastHit2D> limited = physics.Raycast({0, 1}, {2, 0}, 3.5f);
  ASSERT_TRUE(limited);
  EXPECT_NEAR(limited->fraction, 0.5f, 1e-4f);
  // Ends 0.05 short of the wall's face at 1.75. The next two rays have no direction and no length,
  // and must report no hit.
  EXPECT_FALSE(physics.Raycast({0, 1}, {1, 0}, 1.7f));
  EXPECT_FALSE(physics.Raycast({0, 1}, {0, 0}));
  EXPECT_FALSE(physics.Raycast({0, 1}, {1, 0}, 0));
}

struct MaskCase {
  const char* name;
  uint32_t mask;
  std::string nearest;
  std::vector<std::string> all;
};
// GoogleTest prints a parameter with this operator when a case fails.
std::ostream& operator<<(std::ostream& out, const MaskCase& c) {
  return out << c.name;
}

class RayMaskTest : public QueryTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RayMaskTest, LayerMasksChooseWhatARayHits) {
  const MaskCase& c = GetParam();
  const auto hit = physics.Raycast({0, 0}, {1, 0}, 100, c.mask);
  EXPECT_EQ(hit ? NameOf(hit->collider) : "none", c.nearest);
  std::vector<std::string> all;
  for (const RaycastHit2D& each : physics.RaycastAll({0, 0}, {1, 0}, 100, c.mask))
    all.push_back(NameOf(each.collider));
  // Not sorted first, so RaycastAll has to return its hits from near to far.
  EXPECT_EQ(all, c.all);
}

// Bit n of a mask selects layer n. Zone shares layer 3 with Wall3, so "OnlyThird" finds both, and
// nothing stands on layer 0. The case names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayMaskTest,
    ::testing::Values(
        MaskCase{"All", Physics2D::kAllLayers, "Wall1", {"Wall1", "Wall2", "Wall3", "Zone"}},
        MaskCase{"SkipFirst", (1u << 2) | (1u << 3), "Wall2", {"Wall2", "Wall3", "Zone"}},
        MaskCase{"OnlyThird", 1u << 3, "Wall3", {"Wall3", "Zone"}},
        MaskCase{"DefaultLayerOnly", 1u << 0, "none", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, AColliderOfSeveralShapesIsHitOnceAtItsNearest) {
  Object& pill = Spawn("Pill", {-4, 0});
  pill.AddComponent<CapsuleCollider2D>().SetSize({4, 1});
  pill.GetComponent<CapsuleCollider2D>()->SetDirection(CapsuleDirection2D::Horizontal);
  const std::vector<RaycastHit2D> hits = physics.RaycastAll({-10, 0}, {1, 0});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(NameOf(hits[0].collider), "Pill");
  // The pill is 4 long around x = -4, so its left tip is at -6.
  EXPECT_NEAR(hits[0].point.x, -6, 1e-3f);
  EXPECT_EQ(std::count_if(hits.begin(), hits.end(),
                          [](const RaycastHit2D& h) { return NameOf(h.collider) == "Pill"; }),
            1);
}

TEST_F(QueryTest, OverlapQueriesFilterByLayer) {
  EXPECT_EQ(NameOf(physics.OverlapPoint({2, 1.9f})), "Wall1");
  EXPECT_EQ(NameOf(physics.OverlapPoint({2, 2.1f})), "none");
  EXPECT_EQ(NameOf(physics.OverlapPoint({2, 0}, 1u << 2)), "none");
  EXPECT_EQ(NameOf(physics.OverlapPoint({8, 0})), "Zone");

  // A circle of radius 1.2 at 3 reaches the walls at 2 and 4 (faces at 2.25 and 3.75).
  std::vector<std::string> touched;
  for (Collider2D* collider : physics.OverlapCircleAll({3, 0}, 1.2f))
    touched.push_back(NameOf(collider));
  std::sort(touched.begin(), touched.end());
  EXPECT_EQ(touched, (std::vector<std::string>{"Wall1", "Wall2"}));
  EXPECT_EQ(NameOf(physics.OverlapCircle({3, 0}, 1.2f, 1u << 2)), "Wall2");
  // Reaches from 2.3 to 3.7, which is 0.05 short of both faces.
  EXPECT_EQ(NameOf(physics.OverlapCircle({3, 0}, 0.7f)), "none");
  EXPECT_EQ(physics.OverlapPointAll({8, 0}, 1u << 3).size(), 1u);
}

TEST_F(QueryTest, QueriesSeeTransformMovesAtOnce) {
  Object& wall = *world.Find("Wall1");
  // The wall now covers y from 8 to 12, so the ray at y = 10 can meet only this one.
  MoveTo(wall, {2, 10});
  EXPECT_EQ(NameOf(physics.OverlapPoint({2, 0})), "none");
  EXPECT_EQ(NameOf(physics.Raycast({0, 10}, {1, 0})->collider), "Wall1");
}

}  // namespace
}  // namespace engine::test
