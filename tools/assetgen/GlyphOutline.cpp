/*
 * Loads a glyph in font units, measures its exact bounds and turns its curves into chords.
 * FreeType walks the outline and calls the Flattener's static functions, which append points to
 * the contour being built. The bounds have to come first, because the allowed error is a share of
 * the glyph's height.
 */
#include "GlyphOutline.h"

#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

// State handed through FreeType's void pointer. The pen holds the end of the last segment, since a
// callback receives only the points that follow it.
struct Flattener {
  std::vector<Contour>* contours;
  double tolerance;
  Vec2 pen;

  static Vec2 Point(const FT_Vector* v) {
    return {static_cast<double>(v->x), static_cast<double>(v->y)};
  }
  static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }

  // Chords of a curve with second derivative bounded by `bend` stray at most bend / (8 n^2).
  int Steps(double bend) const {
    // A bend of 800 with a tolerance of 1 gives sqrt(100) = 10 chords. The lower limit makes a
    // straight curve still emit its end point; the upper one bounds the point count, at the price
    // of the tolerance on extreme curves.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / (8.0 * tolerance)))), 1, 64);
  }

  static int MoveTo(const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    // FreeType calls this before the other callbacks of a contour, so they can rely on back(). It
    // also closes each contour by returning to its start, so the last point repeats the first.
    self.contours->emplace_back();
    self.pen = Point(to);
    self.contours->back().push_back(self.pen);
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    self.pen = Point(to);
    self.contours->back().push_back(self.pen);
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    const Vec2 p0 = self.pen, p1 = Point(control), p2 = Point(to);
    // The second derivative of a quadratic is constant, 2 (p0 - 2 p1 + p2), so this bend is exact.
    const int steps = self.Steps(2.0 * std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
    // Starts at 1 because the previous segment already added p0.
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps, s = 1.0 - t;
      self.contours->back().push_back({s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x,
                                       s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
    }
    self.pen = p2;
    return 0;
  }
  static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    const Vec2 p0 = self.pen, p1 = Point(c1), p2 = Point(c2), p3 = Point(to);
    // A cubic's second derivative runs linearly between these two end values, so the larger one
    // bounds it.
    const double bend = 6.0 * std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                       std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    const int steps = self.Steps(bend);
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps, s = 1.0 - t;
      const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
      self.contours->back().push_back(
          {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    self.pen = p3;
    return 0;
  }
};

}  // namespace

GlyphOutline::GlyphOutline(const FontFace& font, char32_t codePoint, double flatness) {
  const FT_UInt index = font.GlyphIndex(codePoint);
  if (FT_Load_Glyph(font.face(), index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      font.face()->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    throw std::runtime_error(font.path().string() + ": glyph " + std::to_string(index) +
                             " has no outline");
  }
  FT_Outline* outline = &font.face()->glyph->outline;
  FT_BBox box;
  FT_Outline_Get_BBox(outline, &box);
  bounds_ = {static_cast<double>(box.xMin), static_cast<double>(box.yMin),
             static_cast<double>(box.xMax), static_cast<double>(box.yMax)};
  const FT_Outline_Funcs funcs{
      &Flattener::MoveTo, &Flattener::LineTo, &Flattener::ConicTo, &Flattener::CubicTo, 0, 0};
  // With a flatness of 0.001, a glyph 700 units high may stray by 0.7 units. The floor keeps the
  // division in Steps defined when the height is zero.
  Flattener flattener{&contours_, std::max(flatness * bounds_.height(), 1e-6), {}};
  if (FT_Outline_Decompose(outline, &funcs, &flattener) != 0) {
    throw std::runtime_error(font.path().string() + ": glyph " + std::to_string(index) +
                             " has a broken outline");
  }
}

}  // namespace assetgen
