#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/TexturePainter.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

constexpr int kSize = 512;

// A letter-like trace: an opaque ring, transparent elsewhere.
Texture RingTrace() {
  Texture trace(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = x - kSize / 2.0f, dy = y - kSize / 2.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      trace.SetPixel(x, y, r > 120 && r < 200 ? Color32{0, 0, 0, 255} : Color32{0, 0, 0, 0});
    }
  }
  return trace;
}

// What one lift of the finger costs in the Trace stage: the whole canvas compared.
void BM_Coverage512(benchmark::State& state) {
  testing::World harness;
  TexturePainter& painter = harness.world().CreateObject("Canvas").AddComponent<TexturePainter>();
  painter.PaintLine({0.1f, 0.5f}, {0.9f, 0.5f}, {Color::Black(), 40, true});
  const Texture trace = RingTrace();
  for (auto _ : state) benchmark::DoNotOptimize(TextureCoverage::Compute(trace, *painter.canvas()));
}
BENCHMARK(BM_Coverage512)->Unit(benchmark::kMicrosecond);

// A finger stroke across the canvas with a 24-texel brush.
void BM_PaintStroke512(benchmark::State& state) {
  testing::World harness;
  TexturePainter& painter = harness.world().CreateObject("Canvas").AddComponent<TexturePainter>();
  const Brush brush{Color::Black(), 24, state.range(0) != 0};
  for (auto _ : state) painter.PaintLine({0.1f, 0.2f}, {0.9f, 0.8f}, brush);
}
BENCHMARK(BM_PaintStroke512)->Arg(1)->Arg(0)->ArgNames({"hard"})->Unit(benchmark::kMicrosecond);

// What the Trace stage's start costs: the letter's tight outline, once per stage.
void BM_TightOutline512(benchmark::State& state) {
  const auto sprite = Sprite::FromTexture(std::make_shared<Texture>(RingTrace()));
  for (auto _ : state) benchmark::DoNotOptimize(SpriteGeometry::Tight(*sprite));
}
BENCHMARK(BM_TightOutline512)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
