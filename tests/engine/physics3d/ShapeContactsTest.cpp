/*
 * Checks the contact functions for boxes, spheres and triangles by comparing points, normals and
 * separations with values worked out by hand. The shapes sit at the origin unless a centre is
 * passed in, normals point from the triangle or box towards the shape it pushes, and a negative
 * separation means overlap. Small helpers build the triangles and collect the contacts into a
 * vector. The last test covers the step that thins a contact list down to a few points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics3d/ShapeContacts.h"

namespace engine {
namespace {

// The reach: a gap up to this size may still give a contact. The tests for misses therefore use
// gaps of 0.03 or 0.05 rather than something barely above zero.
constexpr float kMaxSeparation = 0.02f;
// Half extents, so the box spans -0.5 to 0.5 on each axis and its bottom face lies at y = -0.5.
const Vec3 kUnitBox(0.5f, 0.5f, 0.5f);

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A triangle at height y wide enough to cover a unit box's footprint.
Triangle Floor(float y) {
  return {Vec3(-4, y, -4), Vec3(-4, y, 8), Vec3(8, y, -4)};
}

std::vector<ShapeContact> BoxContacts(const Triangle& triangle) {
  std::vector<ShapeContact> contacts;
  BoxTriangleContacts(kUnitBox, triangle, kMaxSeparation, contacts);
  return contacts;
}

// A triangle in the z = 0 plane whose edge runs across the box's lower right edge at a right
// angle, `gap` away from it; only the axis across both edges tells them apart.
Triangle AcrossTheLowerRightEdge(float gap) {
  // `away` points diagonally out of the box from its edge at (0.5, -0.5), and `along` is
  // perpendicular to it in the same plane. A gap of 0.05 puts the nearest point at about (0.535,
  // -0.535, 0), while a negative gap pushes it into the box.
  const Vec3 away = Vec3(1, -1, 0).Normalized();
  const Vec3 along = Vec3(1, 1, 0).Normalized();
  const Vec3 nearest = Vec3(0.5f, -0.5f, 0) + away * gap;
  // The first two vertices form the edge that faces the box. The seam test relies on this order
  // when it clears the lowest bit of realEdges.
  return {nearest - along * 2, nearest + along * 2, nearest + away * 2};
}

TEST(BoxTriangleContactsTest, ABoxOnALargeTriangleTouchesAtItsFourLowerCorners) {
  // The floor at -0.49 lies 0.01 above the box's bottom face at -0.5, hence the separation of
  // -0.01.
  const std::vector<ShapeContact> contacts = BoxContacts(Floor(-0.49f));
  ASSERT_EQ(contacts.size(), 4u);
  for (const ShapeContact& contact : contacts) {
    ExpectNear(contact.normal, Vec3::Up());
    EXPECT_NEAR(contact.separation, -0.01f, 1e-5);
    EXPECT_NEAR(contact.point.y, -0.49f, 1e-5) << "the point lies on the triangle";
    EXPECT_NEAR(std::fabs(contact.point.x), 0.5f, 1e-5);
    EXPECT_NEAR(std::fabs(contact.point.z), 0.5f, 1e-5);
  }
}

TEST(BoxTriangleContactsTest, ASmallTriangleUnderTheBoxTouchesAtItsOwnCorners) {
  const std::vector<ShapeContact> contacts =
      BoxContacts({Vec3(-0.2f, -0.5f, -0.2f), Vec3(-0.2f, -0.5f, 0.2f), Vec3(0.2f, -0.5f, 0)});
  // The triangle is smaller than the bottom face and lies in its plane, so its own three corners
  // bound the patch and the separation is zero.
  ASSERT_EQ(contacts.size(), 3u);
  for (const ShapeContact& contact : contacts) {
    ExpectNear(contact.normal, Vec3::Up());
    EXPECT_NEAR(contact.separation, 0, 1e-5);
  }
}

TEST(BoxTriangleContactsTest, ASpikeUnderTheBoxTouchesItsFaceAtItsTip) {
  // Steep enough that the box's bottom face, not the triangle's, separates them best.
  const std::vector<ShapeContact> contacts =
      BoxContacts({Vec3(0, -0.49f, 0), Vec3(-0.3f, -0.8f, -0.2f), Vec3(0.3f, -0.8f, -0.2f)});
  // The other two corners lie at y = -0.8, which is 0.3 below the bottom face and far beyond the
  // reach of 0.02, so the tip alone remains.
  ASSERT_EQ(contacts.size(), 1u);
  ExpectNear(contacts[0].point, Vec3(0, -0.49f, 0));
  ExpectNear(contacts[0].normal, Vec3::Up());
  EXPECT_NEAR(contacts[0].separation, -0.01f, 1e-5);
}

TEST(BoxTriangleContactsTest, CrossedEdgesTouchAtOnePointAlongTheirCommonPerpendicular) {
  const std::vector<ShapeContact> contacts = BoxContacts(AcrossTheLowerRightEdge(-0.01f));
  ASSERT_EQ(contacts.size(), 1u);
  // The normal runs opposite to `away`, from the triangle back into the box, and the point
  // expected below lies on the triangle's edge, 0.01 inside the box.
  ExpectNear(contacts[0].normal, Vec3(-1, 1, 0).Normalized());
  EXPECT_NEAR(contacts[0].separation, -0.01f, 1e-5);
  ExpectNear(contacts[0].point, Vec3(0.5f, -0.5f, 0) + Vec3(1, -1, 0).Normalized() * -0.01f);
}

TEST(BoxTriangleContactsTest, NothingTouchesWhenAnyAxisSeparatesBeyondTheReach) {
  struct Case {
    const char* name;
    Triangle triangle;
  };
  Triangle seamPassingBy = AcrossTheLowerRightEdge(0.05f);
  // With no edge marked as real, the gap of 0.05 must still count as a miss. Ignoring an edge as a
  // contact normal must not turn a separated pair into a touching one.
  seamPassingBy.realEdges = 0;
  // The floor at -0.53 leaves a gap of 0.03. The sliver lies exactly at the bottom face, but its
  // three points are on one line, so it has no area and no face normal to push along.
  const Case cases[] = {
      {"floor below the reach", Floor(-0.53f)},
      // Every face axis overlaps here: only the edge axis sees the gap.
      {"edge passing by the box's edge", AcrossTheLowerRightEdge(0.05f)},
      {"the same inside a smooth surface", seamPassingBy},
      {"sliver", {Vec3(-1, -0.5f, 0), Vec3(0, -0.5f, 0), Vec3(1, -0.5f, 0)}},
  };
  for (const Case& c : cases) EXPECT_TRUE(BoxContacts(c.triangle).empty()) << c.name;
}

TEST(SphereTriangleContactsTest, TheNearestPointOfTheTriangleTouches) {
  struct Case {
    const char* name;
    Triangle triangle;
    Vec3 point;
    Vec3 normal;
    float separation;
  };
  // Each component of a unit vector at 45 degrees, about 0.707.
  const float diagonal = std::sqrt(0.5f);
  // The sphere has radius 0.5 and its centre at the origin, so the separation is the distance to
  // the nearest point minus 0.5. For the edge that point is (0.4, -1, 0), at a distance of
  // sqrt(0.16 + 1), or about 1.077, which leaves a gap of 0.577. For the corner it is sqrt(0.09 +
  // 0.09) - 0.5, an overlap of about 0.076.
  const Case cases[] = {
      {"face", Floor(-0.45f), Vec3(0, -0.45f, 0), Vec3::Up(), -0.05f},
      {"edge",
       {Vec3(0.4f, -1, -1), Vec3(0.4f, -1, 1), Vec3(2, -1, 0)},
       Vec3(0.4f, -1, 0),
       Vec3(-0.4f, 1, 0).Normalized(),
       std::sqrt(1.16f) - 0.5f},
      {"corner",
       {Vec3(0.3f, 0.3f, 0), Vec3(1, 0.3f, 0), Vec3(0.3f, 1, 0)},
       Vec3(0.3f, 0.3f, 0),
       Vec3(-diagonal, -diagonal, 0),
       std::sqrt(0.18f) - 0.5f},
  };
  for (const Case& c : cases) {
    std::vector<ShapeContact> contacts;
    // A reach of 1.0 instead of kMaxSeparation, because the edge case has a gap of about 0.577 and
    // would otherwise report nothing.
    SphereTriangleContacts(0.5f, c.triangle, 1.0f, contacts);
    ASSERT_EQ(contacts.size(), 1u) << c.name;
    ExpectNear(contacts[0].point, c.point);
    ExpectNear(contacts[0].normal, c.normal);
    EXPECT_NEAR(contacts[0].separation, c.separation, 1e-5) << c.name;
  }
}

TEST(ShapeContactsTest, ContactsOnASeamPushAlongTheFace) {
  // The triangle beside the one under the ball, sharing the edge x = 0.1 with it.
  Triangle beside{Vec3(0.1f, -0.49f, -4), Vec3(0.1f, -0.49f, 4), Vec3(5, -0.49f, 0)};
  // Bit 0 stands for the edge between the first two vertices, here the seam at x = 0.1. Clearing
  // it says that the surface goes on past that edge.
  beside.realEdges = 0b110;
  std::vector<ShapeContact> ball;
  // The nearest point of the triangle is (0.1, -0.49, 0), which would tilt the normal sideways and
  // make a rolling ball bump on a flat floor. The contact is taken from the face's plane instead:
  // 0.49 - 0.5 = -0.01.
  SphereTriangleContacts(0.5f, beside, kMaxSeparation, ball);
  ASSERT_EQ(ball.size(), 1u);
  ExpectNear(ball[0].normal, Vec3::Up());
  ExpectNear(ball[0].point, Vec3(0, -0.49f, 0));  // under the centre, not on the seam
  EXPECT_NEAR(ball[0].separation, -0.01f, 1e-5);

  // A box edge across the seam would separate best, but the seam is no real edge.
  Triangle across = AcrossTheLowerRightEdge(-0.01f);
  across.realEdges = 0b110;
  const std::vector<ShapeContact> box = BoxContacts(across);
  ASSERT_FALSE(box.empty());
  // The triangle lies in the plane z = 0, so a push along its face has to run along z, not along
  // the diagonal that the crossed edges would give.
  for (const ShapeContact& contact : box) ExpectNear(contact.normal, Vec3::Back());
}

TEST(SphereTriangleContactsTest, ACentreOnTheTrianglePushesAlongItsFace) {
  std::vector<ShapeContact> contacts;
  // The centre lies in the triangle's plane, so the direction from the nearest point to the centre
  // has zero length and cannot be normalised. The face normal takes its place, and either sign is
  // accepted.
  SphereTriangleContacts(0.5f, Floor(0), kMaxSeparation, contacts);
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_NEAR(std::fabs(contacts[0].normal.y), 1, 1e-6);
  EXPECT_NEAR(contacts[0].separation, -0.5f, 1e-6);
  contacts.clear();
  SphereTriangleContacts(0.5f, Floor(-0.53f), kMaxSeparation, contacts);
  EXPECT_TRUE(contacts.empty()) << "beyond the reach";
}

TEST(SphereBoxContactTest, TheBoxPointNearestTheCentreTouches) {
  struct Case {
    const char* name;
    Vec3 center;
    Vec3 point;
    Vec3 normal;
    float separation;
  };
  // The box has half extents of 1 and the sphere a radius of 0.5. Beside the edge the centre is
  // off by (0.3, 0.4), a distance of exactly 0.5, so the separation is 0. For a centre inside, the
  // depth below the nearest face counts as negative distance: 0.1 below the top gives -0.1 - 0.5 =
  // -0.6.
  const Case cases[] = {
      {"above the top face", Vec3(0.2f, 1.4f, 0), Vec3(0.2f, 1, 0), Vec3::Up(), -0.1f},
      {"beside an edge", Vec3(1.3f, 1.4f, 0), Vec3(1, 1, 0), Vec3(0.6f, 0.8f, 0), 0},
      {"inside, nearest the top", Vec3(0.2f, 0.9f, 0), Vec3(0.2f, 1, 0), Vec3::Up(), -0.6f},
      {"inside, nearest the left", Vec3(-0.95f, 0.5f, 0.3f), Vec3(-1, 0.5f, 0.3f), Vec3::Left(),
       -0.55f},
  };
  for (const Case& c : cases) {
    const auto contact = SphereBoxContact(Vec3::One(), c.center, 0.5f, kMaxSeparation);
    ASSERT_TRUE(contact) << c.name;
    ExpectNear(contact->point, c.point);
    ExpectNear(contact->normal, c.normal);
    EXPECT_NEAR(contact->separation, c.separation, 1e-5) << c.name;
  }
  // The gap is 1.53 - 1 - 0.5 = 0.03, more than the reach, so the result is empty.
  EXPECT_FALSE(SphereBoxContact(Vec3::One(), Vec3(0, 1.53f, 0), 0.5f, kMaxSeparation));
}

TEST(ReduceContactsTest, KeepsTheDeepestAndThePointsThatSpanThePatch) {
  std::vector<ShapeContact> contacts;
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      // A 3 x 3 grid with its deepest point in the middle, where a choice by spread alone would
      // miss it. The reduced list must start with that point and fill its other three places with
      // corners, dropping the midpoints of the sides.
      const float separation = (x == 0 && z == 0) ? -0.05f : -0.01f;
      contacts.push_back(
          {Vec3(static_cast<float>(x), 0, static_cast<float>(z)), Vec3::Up(), separation});
    }
  }
  ReduceContacts(contacts);
  ASSERT_EQ(contacts.size(), 4u);
  EXPECT_EQ(contacts[0].separation, -0.05f);
  for (size_t i = 1; i < contacts.size(); ++i) {
    EXPECT_EQ(std::fabs(contacts[i].point.x), 1) << i << " is a corner";
    EXPECT_EQ(std::fabs(contacts[i].point.z), 1) << i << " is a corner";
  }

  std::vector<ShapeContact> same(6, ShapeContact{Vec3(1, 2, 3), Vec3::Up(), -0.01f});
  ReduceContacts(same);
  EXPECT_EQ(same.size(), 1u) << "one point reported by six triangles";
}

}  // namespace
}  // namespace engine
