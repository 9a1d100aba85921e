/*
 * Covers a sprite's visible texels with rectangles and writes them as an indexed mesh. Tight scans
 * the rows from the bottom, tracking runs of visible texels that repeat from row to row. When a
 * run stops repeating, SpriteQuadWriter adds its rectangle as two triangles, converting texel
 * corners to world units and texture coordinates.
 */
#include "engine/render/SpriteGeometry.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A run of visible texels [x0, x1) that started at row y0.
using SpriteRun = std::pair<int, int>;

bool SpriteTexelVisible(const Texture& texture, int x, int y) {
  // Four bytes per texel with alpha last, which holds only for Rgba8; Tight rejects other formats
  // first.
  return texture.row(y)[static_cast<size_t>(x) * 4 + 3] != 0;
}

class SpriteQuadWriter {
 public:
  SpriteQuadWriter(const Sprite& sprite, SpriteGeometry& out) : sprite_(sprite), out_(out) {
    const Rect& rect = sprite.rect();
    // The pivot is a fraction of the rectangle, turned here into a texel position of the whole
    // texture, the space Corner works in.
    origin_ = {rect.x + sprite.pivot().x * rect.width, rect.y + sprite.pivot().y * rect.height};
  }

  // False once the 16-bit indices are used up.
  bool Add(int x0, int y0, int x1, int y1) {
    // Indices 0 to 65535 allow 65536 vertices, or 16384 quads. The last quad starts at 65532 and
    // ends exactly at 65535.
    constexpr size_t kLimit = std::numeric_limits<uint16_t>::max() + size_t{1};
    if (out_.vertices.size() + 4 > kLimit) return false;
    const auto first = static_cast<uint16_t>(out_.vertices.size());
    Corner(x0, y0);
    Corner(x1, y0);
    Corner(x1, y1);
    Corner(x0, y1);
    for (int i : {0, 1, 2, 0, 2, 3}) out_.triangles.push_back(static_cast<uint16_t>(first + i));
    return true;
  }

 private:
  void Corner(int x, int y) {
    const Texture& texture = *sprite_.texture();
    const float ppu = sprite_.pixelsPerUnit();
    out_.vertices.push_back({(x - origin_.x) / ppu, (y - origin_.y) / ppu});
    out_.uv.push_back(
        {static_cast<float>(x) / texture.width(), static_cast<float>(y) / texture.height()});
  }

  const Sprite& sprite_;
  SpriteGeometry& out_;
  Vec2 origin_;
};

}  // namespace

SpriteGeometry SpriteGeometry::Tight(const Sprite& sprite) {
  SpriteGeometry geometry;
  const Texture* texture = sprite.texture().get();
  if (!texture || texture->format() != TextureFormat::Rgba8) return geometry;
  const Rect& rect = sprite.rect();
  // Rounded outwards, so a texel only partly inside the rectangle counts as a whole one.
  const int left = static_cast<int>(std::floor(rect.xMin()));
  const int right = static_cast<int>(std::ceil(rect.xMax()));
  const int bottom = static_cast<int>(std::floor(rect.yMin()));
  const int top = static_cast<int>(std::ceil(rect.yMax()));

  SpriteQuadWriter writer(sprite, geometry);
  bool full = false;
  auto close = [&](const SpriteRun& run, int startRow, int endRow) {
    if (!full && !writer.Add(run.first, startRow, run.second, endRow)) {
      full = true;
      Log::Error("Sprite \"" + sprite.name() + "\": its outline needs more than 65536 vertices; " +
                 "the mesh covers only part of it");
    }
  };
  // Runs still growing upwards, with the row each started at.
  std::map<SpriteRun, int> open;
  // Takes one extra step at `top`, where no texels are read and `next` stays empty, so that the
  // runs still open get closed.
  for (int y = bottom; y <= top; ++y) {
    std::map<SpriteRun, int> next;
    for (int x = left; y < top && x < right;) {
      if (!SpriteTexelVisible(*texture, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < right && SpriteTexelVisible(*texture, x, y)) ++x;
      const SpriteRun run{start, x};
      const auto growing = open.find(run);
      // A run with the same ends as one below inherits its start row. For [2, 5) in rows 0 and 1
      // and [2, 4) in row 2, step 2 closes columns 2 to 5 over rows 0 to 2 and starts a new run.
      next.emplace(run, growing == open.end() ? y : growing->second);
      if (growing != open.end()) open.erase(growing);
    }
    // Continued runs were erased above, so what is left in `open` ended below this row; y is its
    // exclusive upper edge.
    for (const auto& [run, startRow] : open) close(run, startRow, y);
    open = std::move(next);
  }
  return geometry;
}

}  // namespace engine
