/*
 * Checks the three forms made from a font's glyph: a solid mesh, a trace texture and a sprite. A
 * set of letters with different shapes runs through the same tests, sharing one font that is
 * loaded once for the suite. The mesh is measured against the glyph's outline and against the
 * trace texture, so the forms are proved to agree with each other as well as to be well made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "FontLocator.h"
#include "GlyphOutline.h"
#include "Image.h"
#include "LetterArt.h"

namespace assetgen {
namespace {

using Point3 = std::array<float, 3>;

Point3 Sub(const Point3& a, const Point3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Point3 CrossProduct(const Point3& a, const Point3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float Dot(const Point3& a, const Point3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The key serves as both mesh name and test name. A false hasCounter just skips the check for an
// empty centre; it does not say that the glyph has no holes.
struct Letter {
  const char* key;
  char32_t code;
  bool hasCounter;  // a closed loop around the middle of the glyph
};

class LetterArtCases : public testing::TestWithParam<Letter> {
 protected:
  // The font is made once before the first case and deleted after the last. It is a static pointer
  // because googletest builds a new fixture object for each case, which would otherwise load the
  // font again.
  static void SetUpTestSuite() { font_ = new FontFace(FontLocator::Find("Noto Sans Coptic")); }
  static void TearDownTestSuite() { delete font_; }
  static FontFace* font_;
};
FontFace* LetterArtCases::font_ = nullptr;

// Net area of the outline in letter units (height 1), from a finer flattening than the mesh's.
double OutlineArea(const FontFace& font, char32_t code) {
  const GlyphOutline outline(font, code, 0.0002);
  double twice = 0;
  for (const Contour& c : outline.contours()) {
    // Shoelace sum: the cross products of neighbouring points add up to twice the signed area, and
    // the modulo joins the last point to the first. Holes run the other way round from outer
    // contours, so they subtract themselves.
    for (std::size_t i = 0; i < c.size(); ++i) twice += Cross(c[i], c[(i + 1) % c.size()]);
  }
  // The sign depends on the direction of the contours, so it is dropped. Dividing by the squared
  // height scales the area to a letter of height 1: 98000 square units at height 700 become 0.2.
  return std::abs(twice / 2) / (outline.bounds().height() * outline.bounds().height());
}

TEST_P(LetterArtCases, MeshIsAClosedSolidOfUnitHeight) {
  const QMesh mesh = LetterArt::Mesh(*font_, GetParam().code, GetParam().key);
  EXPECT_EQ(mesh.name, GetParam().key);
  ASSERT_FALSE(mesh.indices.empty());
  // Counts directed edges by position, not by index, because vertices at a rim are stored apart
  // when their normals differ. Positions must therefore match exactly where faces meet.
  std::map<std::pair<Point3, Point3>, int> edges;
  double frontArea = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const QMeshVertex& a = mesh.vertices[mesh.indices[i]];
    const QMeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const QMeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // The length of this cross product is twice the triangle's area, and its direction shows the
    // winding. A zero length means a flat triangle, which has no direction to test.
    const Point3 normal = CrossProduct(Sub(b.position, a.position), Sub(c.position, a.position));
    const float twiceArea = std::sqrt(Dot(normal, normal));
    ASSERT_GT(twiceArea, 0.0f) << "flat triangle " << i / 3;
    // Counter-clockwise from outside in the left-handed frame: against the stored normal.
    EXPECT_LT(Dot(normal, a.normal), 0.0f) << "triangle " << i / 3 << " wound the wrong way";
    // The front cap has a normal of exactly -1 in z, so an exact comparison picks it out from the
    // sides and the back.
    if (a.normal[2] == -1.0f) frontArea += twiceArea / 2;
    for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
      ++edges[{p->position, q->position}];
    }
  }
  for (const auto& [edge, count] : edges) {
    // In a closed solid, neighbouring triangles run along their common edge in opposite
    // directions. Each edge from p to q therefore needs as many edges from q to p; a hole or a
    // flipped triangle upsets the balance.
    const auto opposite = edges.find({edge.second, edge.first});
    ASSERT_TRUE(opposite != edges.end() && opposite->second == count) << "open edge";
  }
  EXPECT_NEAR(frontArea, OutlineArea(*font_, GetParam().code), 0.005 * frontArea);

  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const QMeshVertex& v : mesh.vertices) {
    minX = std::min(minX, v.position[0]), maxX = std::max(maxX, v.position[0]);
    minY = std::min(minY, v.position[1]), maxY = std::max(maxY, v.position[1]);
    minZ = std::min(minZ, v.position[2]), maxZ = std::max(maxZ, v.position[2]);
  }
  EXPECT_NEAR(maxY - minY, 1.0f, 0.002f);
  // Minimum and maximum cancel out when the letter is centred on the origin. The sum is twice the
  // offset, so 0.004 allows a shift of 0.002.
  EXPECT_NEAR(minY + maxY, 0.0f, 0.004f);
  EXPECT_NEAR(minX + maxX, 0.0f, 0.004f);
  EXPECT_FLOAT_EQ(minZ, -LetterArt::kMeshDepth / 2);
  EXPECT_FLOAT_EQ(maxZ, LetterArt::kMeshDepth / 2);
}

// The Trace stage paints through the front face's texture coordinates onto the trace texture:
// the two must show the letter in the same place.
TEST_P(LetterArtCases, FrontFaceUvsLandOnTheTraceLetter) {
  const QMesh mesh = LetterArt::Mesh(*font_, GetParam().code, GetParam().key);
  const Image trace = LetterArt::Trace(*font_, GetParam().code);
  std::size_t front = 0, onLetter = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const QMeshVertex& a = mesh.vertices[mesh.indices[i]];
    if (a.normal[2] != -1.0f) continue;
    const QMeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const QMeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // The mean of the three corners is the triangle's middle, which lies inside the letter even
    // when the corners sit on its edge. At v = 0.75 in an image of 100 rows it falls in row 25.
    const float u = (a.uv[0] + b.uv[0] + c.uv[0]) / 3;
    const float v = (a.uv[1] + b.uv[1] + c.uv[1]) / 3;
    const int x = static_cast<int>(u * trace.width());
    const int y = static_cast<int>((1.0f - v) * trace.height());  // v runs up, rows run down
    ++front;
    if (trace.At(x, y).a >= 128) ++onLetter;
  }
  // A few triangles may miss, because the middle of a very thin one can fall on a blurred edge
  // pixel with alpha below 128.
  EXPECT_GE(static_cast<double>(onLetter), 0.97 * static_cast<double>(front));
}

TEST_P(LetterArtCases, TraceTextureIsAnOpaqueLetterOnTransparency) {
  const Image trace = LetterArt::Trace(*font_, GetParam().code);
  ASSERT_EQ(trace.width(), LetterArt::kTraceSize);
  ASSERT_EQ(trace.height(), LetterArt::kTraceSize);
  std::size_t opaque = 0;
  // The bounds start inside out, so the first inked pixel sets all four.
  int minX = trace.width(), maxX = -1, minY = trace.height(), maxY = -1;
  for (int y = 0; y < trace.height(); ++y) {
    for (int x = 0; x < trace.width(); ++x) {
      const std::uint8_t alpha = trace.At(x, y).a;
      if (alpha == 255) ++opaque;
      if (alpha == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_GT(opaque, 5000u);
  // Centred, and as large as fits inside the margin in its longer direction.
  const int margin = static_cast<int>(LetterArt::kTraceMargin * LetterArt::kTraceSize);
  // For a centred letter the sum is one less than the width: ink from column 10 to 89 of 100 gives
  // 99. The tolerance of 3 covers this and the rounding at soft edges.
  EXPECT_NEAR(minX + maxX, trace.width(), 3);
  EXPECT_NEAR(minY + maxY, trace.height(), 3);
  EXPECT_NEAR(std::max(maxX - minX, maxY - minY), trace.width() - 2 * margin, 3);
  if (GetParam().hasCounter) {
    EXPECT_EQ(trace.At(trace.width() / 2, trace.height() / 2).a, 0) << "the counter is filled";
  }
}

TEST_P(LetterArtCases, SpriteIsCentred) {
  const Image sprite = LetterArt::Sprite(*font_, GetParam().code);
  ASSERT_EQ(sprite.width(), LetterArt::kSpriteSize);
  int minX = sprite.width(), maxX = -1, minY = sprite.height(), maxY = -1;
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      if (sprite.At(x, y).a == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  // With no ink at all maxX would still be -1, and the checks below would compare starting values.
  ASSERT_GE(maxX, 0) << "empty sprite";
  EXPECT_NEAR(minX + maxX, sprite.width(), 3);
  EXPECT_NEAR(minY + maxY, sprite.height(), 3);
  // Ink must not touch the first column or row, where it could have been cut off.
  EXPECT_GT(minX, 0);
  EXPECT_GT(minY, 0);
}

INSTANTIATE_TEST_SUITE_P(Coptic, LetterArtCases,
                         testing::Values(Letter{"letter_alfa_captial", U'\u2C80', false},
                                         Letter{"letter_o_captial", U'\u2C9E', true},
                                         Letter{"letter_o_small", U'\u2C9F', true},
                                         Letter{"letter_thethe_small", U'\u2C91', false},
                                         Letter{"letter_ro_small", U'\u2CA3', false},
                                         Letter{"letter_fi_captial", U'\u2CAA', false},
                                         Letter{"letter_oou_captial", U'\u2CB0', false},
                                         Letter{"letter_shai_small", U'\u03E3', false},
                                         Letter{"letter_janja_captial", U'\u03EA', false}),
                         [](const testing::TestParamInfo<Letter>& info) { return info.param.key; });

TEST(LetterArt, SmallLettersStaySmallerThanCapitalsInSprites) {
  const FontFace font(FontLocator::Find("Noto Sans Coptic"));
  // Distance between the first and last inked rows, counting faint edge pixels too.
  auto inkHeight = [](const Image& image) {
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.At(x, y).a > 0) top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return bottom - top;
  };
  // Sprites keep the letters' relative sizes, unlike trace textures, which fill the space inside
  // the margin. If the capital is 200 rows high, the small letter must stay below 180.
  EXPECT_LT(inkHeight(LetterArt::Sprite(font, U'\u2C9F')),
            inkHeight(LetterArt::Sprite(font, U'\u2C9E')) * 0.9);
}

TEST(LetterArt, MissingGlyphIsReportedWithTheCodePoint) {
  const FontFace font(FontLocator::Find("Noto Sans Coptic"));
  try {
    // A Cyrillic letter, which the Coptic font does not hold. The error must give its code point
    // in hexadecimal, so that the wanted character can be found.
    LetterArt::Mesh(font, U'\u0416', "letter_zhe");
    FAIL() << "made a mesh from a glyph the font lacks";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("U+0416"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace assetgen
