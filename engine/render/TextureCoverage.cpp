/*
 * Walks the alpha bytes of two equally sized RGBA8 textures side by side and returns the matching
 * pixels as a share of the trace's visible ones. Paint outside the trace does not lower the score.
 */
#include "engine/render/TextureCoverage.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::string Describe(const Texture& texture) {
  return std::to_string(texture.width()) + "x" + std::to_string(texture.height()) +
         (texture.format() == TextureFormat::Rgba8 ? " RGBA8" : " coverage");
}

}  // namespace

float TextureCoverage::Compute(const Texture& trace, const Texture& painted) {
  if (trace.width() != painted.width() || trace.height() != painted.height() ||
      trace.format() != TextureFormat::Rgba8 || painted.format() != TextureFormat::Rgba8) {
    Log::Error("Coverage not computed: the trace is " + Describe(trace) + ", the painting " +
               Describe(painted));
    return 0.0f;
  }
  const uint8_t* expected = trace.pixels().data();
  const uint8_t* actual = painted.pixels().data();
  const size_t size = trace.pixels().size();
  int64_t letter = 0, covered = 0;
  // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4. The check above
  // makes both buffers equally long.
  for (size_t alpha = 3; alpha < size; alpha += 4) {
    const bool inside = expected[alpha] != 0;
    letter += inside;
    covered += inside && actual[alpha] == expected[alpha];
  }
  if (letter == 0) return 0.0f;
  // With 200 visible trace pixels and 150 equal ones, this gives 0.75.
  return static_cast<float>(static_cast<double>(covered) / static_cast<double>(letter));
}

}  // namespace engine
