#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"

namespace {

// One UI frame (layout, raycast-ready draw list, drawing into the screen batch) of 200 images
// and buttons and 50 text labels, after warm-up. Reports the text engine's shaping calls made
// during the timed frames, which should be zero.
void BM_UiFrame(benchmark::State& state) {
  engine::testing::World harness;
  engine::World& world = harness.world();
  engine::UiSystem& ui = engine::UiSystem::Install(world);
  engine::Object& root = world.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  for (int i = 0; i < 200; ++i) {
    engine::Object& box = world.CreateObject("Box" + std::to_string(i), &root.transform());
    auto& rect = box.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {static_cast<float>(i % 20 * 60 - 600),
                             static_cast<float>(i / 20 * 60 - 300)};
    rect.sizeDelta = {56, 56};
    box.AddComponent<engine::Image>();
    if (i % 4 == 0) box.AddComponent<engine::Button>();
    if (i < 50) {
      engine::Object& text = world.CreateObject("Text", &box.transform());
      text.AddComponent<engine::RectTransform>().sizeDelta = {56, 40};
      text.AddComponent<engine::TextLabel>().text = "\xE2\xB2\x80 " + std::to_string(i);
    }
  }
  harness.RunFrames(3);
  const long shapedBefore = ui.text().shapeCalls();
  for (auto _ : state) harness.RunFrames(1);
  state.counters["shapeCalls"] = static_cast<double>(ui.text().shapeCalls() - shapedBefore);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

}  // namespace
