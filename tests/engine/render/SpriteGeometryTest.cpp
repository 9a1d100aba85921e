/*
 * Checks that SpriteGeometry::Tight turns the alpha of a sprite's texture into triangles that
 * cover the visible texels and no others. Each test paints a texture, wraps it in a sprite and
 * inspects the mesh, in which triangles holds indices in threes into the parallel lists vertices
 * and uv. Vertices are measured in world units from the pivot, while uv is a fraction of the
 * texture. The remaining cases are the two extremes: a picture with nothing to show and one whose
 * outline needs more vertices than 16-bit indices can address.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

// A ring: visible texels at distance 6..12 from the centre of a 32×32 texture, some of them
// semi-transparent, so it has an outside and a hole.
std::shared_ptr<Texture> RingTexture() {
  auto texture = std::make_shared<Texture>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Distances are taken from texel centres, hence the half: texel 16 lies 0.5 from the centre
      // at 16, just as texel 15 does.
      const float dx = x + 0.5f - 16, dy = y + 0.5f - 16;
      const float distance = std::sqrt(dx * dx + dy * dy);
      const uint8_t alpha = distance < 6 || distance > 12 ? 0 : distance > 11 ? 90 : 255;
      texture->SetPixel(x, y, {255, 255, 255, alpha});
    }
  }
  return texture;
}

// Whether the texel centre (in texture coordinates) lies inside one of the triangles.
bool Covered(const SpriteGeometry& geometry, Vec2 uv) {
  // Twice the signed area of a, b, p: the sign tells on which side of the edge from a to b the
  // point lies, and zero means on its line.
  auto side = [](Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  for (size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
    const Vec2 a = geometry.uv[geometry.triangles[i]], b = geometry.uv[geometry.triangles[i + 1]],
               c = geometry.uv[geometry.triangles[i + 2]];
    const float s1 = side(a, b, uv), s2 = side(b, c, uv), s3 = side(c, a, uv);
    // Three equal signs put the point inside. Accepting both signs makes the test independent of
    // the winding, and zero counts as inside, so a centre on an edge shared by two triangles is
    // not lost.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST(SpriteGeometry, CoversExactlyTheVisibleTexels) {
  const auto texture = RingTexture();
  const SpriteGeometry geometry = SpriteGeometry::Tight(*Sprite::FromTexture(texture));
  ASSERT_EQ(geometry.vertices.size(), geometry.uv.size());
  ASSERT_EQ(geometry.triangles.size() % 3, 0u);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      SCOPED_TRACE(::testing::Message() << "texel " << x << "," << y);
      // Checked both ways: a visible texel left bare fails, and so does a triangle over the hole
      // or the outside. The rim with alpha 90 counts as visible, since only zero is transparent.
      EXPECT_EQ(Covered(geometry, {(x + 0.5f) / 32, (y + 0.5f) / 32}),
                texture->GetPixel(x, y).a != 0);
    }
  }
}

TEST(SpriteGeometry, VerticesAreWorldUnitsAroundThePivot) {
  auto texture = std::make_shared<Texture>(200, 100);
  texture->Fill({0, 0, 0, 0});
  texture->SetPixel(199, 99, {0, 0, 0, 255});  // the top-right texel alone
  const SpriteGeometry geometry = SpriteGeometry::Tight(Sprite(texture, {0, 0, 200, 100}));
  ASSERT_EQ(geometry.vertices.size(), 4u);
  EXPECT_EQ(geometry.triangles.size(), 6u);
  // 100 pixels a unit, pivot in the middle: the texel spans x 0.99..1, y 0.49..0.5.
  EXPECT_NEAR(geometry.vertices[0].x, 0.99f, 1e-6f);
  // Vertex 0 is the lower left corner of the rectangle and vertex 2 the opposite one, so these two
  // fix its whole extent.
  EXPECT_NEAR(geometry.vertices[0].y, 0.49f, 1e-6f);
  EXPECT_NEAR(geometry.vertices[2].x, 1.0f, 1e-6f);
  EXPECT_NEAR(geometry.vertices[2].y, 0.5f, 1e-6f);
  // Texture coordinates divide by the size in pixels: the right edge is 200 / 200 = 1 and the
  // bottom edge 99 / 100 = 0.99.
  EXPECT_NEAR(geometry.uv[2].x, 1.0f, 1e-6f);
  EXPECT_NEAR(geometry.uv[0].y, 0.99f, 1e-6f);
}

TEST(SpriteGeometry, ATransparentPictureHasNoTriangles) {
  auto texture = std::make_shared<Texture>(16, 16);
  texture->Fill({255, 255, 255, 0});
  const SpriteGeometry geometry = SpriteGeometry::Tight(*Sprite::FromTexture(texture));
  EXPECT_TRUE(geometry.vertices.empty());
  EXPECT_TRUE(geometry.triangles.empty());
}

TEST(SpriteGeometry, AnOutlineBeyond16BitIndicesIsCutAndLogged) {
  // A checkerboard: every visible texel is a rectangle of its own, 4 × 32768 vertices.
  auto texture = std::make_shared<Texture>(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      texture->SetPixel(x, y, {0, 0, 0, (x + y) % 2 ? uint8_t{255} : uint8_t{0}});
  LogCapture log;
  const SpriteGeometry geometry = SpriteGeometry::Tight(*Sprite::FromTexture(texture, "checkers"));
  // The full outline would need 131072 vertices. Indices end at 65535, so 65536 vertices remain,
  // which is 16384 whole rectangles.
  EXPECT_EQ(geometry.vertices.size(), 65536u);
  for (uint16_t index : geometry.triangles) ASSERT_LT(index, geometry.vertices.size());
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_NE(log.entries()[0].message.find("\"checkers\""), std::string::npos);
}

}  // namespace
}  // namespace engine
