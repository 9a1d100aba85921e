#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextEngine.h"

namespace {

// 40 code points.
const std::string kArabicSentence = "مرحبا بكم في لعبة الحروف القبطية الجميلة";

engine::FontLibrary& Fonts() {
  static engine::FontLibrary library;
  return library;
}

const engine::FontChain& Chain() {
  static const engine::FontChain chain = Fonts().DefaultChain();
  return chain;
}

// Itemize, shape, break and place every iteration; the glyphs are already in the atlas.
void ArabicSentenceCold(benchmark::State& state) {
  engine::TextEngine engine(Chain());
  const engine::TextStyle style;
  for (auto _ : state) {
    engine.ClearCache();
    benchmark::DoNotOptimize(&engine.Layout(kArabicSentence, style, 400.0f, 0.0f));
  }
  state.counters["shapes/iter"] =
      benchmark::Counter(double(engine.shapeCalls()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ArabicSentenceCold);

// As above, with a fresh atlas: the first time a screen shows the sentence.
void ArabicSentenceFirstTime(benchmark::State& state) {
  const engine::TextStyle style;
  for (auto _ : state) {
    engine::TextEngine engine(Chain());
    benchmark::DoNotOptimize(&engine.Layout(kArabicSentence, style, 400.0f, 0.0f));
  }
}
BENCHMARK(ArabicSentenceFirstTime);

// A steady frame: 50 labels that were laid out before.
void FiftyLabelsWarm(benchmark::State& state) {
  engine::TextEngine engine(Chain());
  engine::TextStyle style;
  std::vector<std::string> labels;
  for (int i = 0; i < 50; ++i) {
    labels.push_back(i % 2 ? "ⲁⲗⲫⲁ " + std::to_string(i) : "نجمة " + std::to_string(i));
  }
  for (const std::string& label : labels) engine.Layout(label, style, 300.0f, 80.0f);
  const long shapesBefore = engine.shapeCalls();
  for (auto _ : state) {
    for (const std::string& label : labels) {
      benchmark::DoNotOptimize(&engine.Layout(label, style, 300.0f, 80.0f));
    }
  }
  if (engine.shapeCalls() != shapesBefore) state.SkipWithError("a warm frame shaped text");
}
BENCHMARK(FiftyLabelsWarm);

}  // namespace
