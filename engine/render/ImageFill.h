#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; radial: the edge
// whose middle the sweep starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSpec {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0f;  // 0..1
  FillOrigin origin = FillOrigin::Left;
  bool clockwise = true;  // radial only
};

// The visible part of a filled image, in the unit square of the image ((0, 0) its bottom-left
// corner), as triangles.
struct FillShape {
  std::vector<Vec2> points;
  std::vector<uint32_t> indices;
};

class ImageFill {
 public:
  static FillShape Build(const FillSpec& spec);
  // The same into `shape`, whose buffers are reused: the UI builds one per image every frame.
  static void Build(const FillSpec& spec, FillShape& shape);

 private:
  static void Bar(const FillSpec& spec, float amount, FillShape& shape);
  static void Radial(const FillSpec& spec, float amount, FillShape& shape);
};

}  // namespace engine
