#pragma once

namespace engine {

class Texture;

// How much of a trace texture a painting covers, for scoring a traced letter.
class TextureCoverage {
 public:
  // The share of the trace's pixels with alpha above 0 whose painted alpha equals theirs
  // exactly. A trace with no such pixel gives 0. Textures of different sizes or formats never
  // match: 0, with both sizes logged.
  static float Compute(const Texture& trace, const Texture& painted);
};

}  // namespace engine
