// The soak: every level played three times over in one process, as a child plays them, with
// the resident memory taken at each return to the map. CI runs a short form: the first three
// levels, twice.
//
// The first round loads each level's pictures, letters, meshes and voices into the caches that
// keep them for the run, so memory climbs through it by design. From the end of the first round,
// when every level has been played once, to the last return it must stay within 5 %: anything a
// replay leaves behind shows there. The run fails otherwise, or when a level cannot be played.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "LevelDriver.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/settings/VibrationSwitcher.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;

constexpr double kAllowedGrowth = 0.05;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A level played before may have scrolled off the map: swipe the map back, as a child would,
// until its button is on the screen.
bool BringIntoView(engine::testing::World& harness, size_t index) {
  const engine::Object& button = GameController::Instance->levelButtonControllers[index]->object();
  for (int swipe = 0; swipe < 40; ++swipe) {
    const float x = quillora::test::ScreenCentre(button).x;
    if (x > 100 && x < 1180) return true;
    // Slow and no longer than the way to the middle, so the map's inertia cannot overshoot.
    const float way = std::clamp(640 - x, -500.0f, 500.0f);
    harness.Drag({640 - way / 2, 360}, {640 + way / 2, 360}, 1.0);
    harness.RunFor(2.0);
  }
  return false;
}

// Arguments: the rounds, and how many levels from the first (0: every level).
void BM_Soak(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::testing::World::Options options;
    options.draw = false;
    engine::testing::World harness(options);
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
    com::Orblin::Verdanta::Core::VibrationSwitcher::ApplySavedState(harness.world());
    quillora::test::LevelDriver level(harness);
    if (!harness.scenes().LoadScene("Start") || !level.OpenMapInEnglish()) {
      state.SkipWithError("the map never opened");
      return;
    }
    const size_t authored = GameController::Instance->copticDatabase.levels.size();
    const size_t levels =
        state.range(1) > 0 ? std::min(authored, static_cast<size_t>(state.range(1))) : authored;
    std::vector<double> resident;
    for (int round = 1; round <= rounds; ++round) {
      for (size_t index = 0; index < levels; ++index) {
        if (!BringIntoView(harness, index)) {
          state.SkipWithError("a level's button never came into view");
          return;
        }
        if (const auto played = level.PlayLevel(index); !played) {
          state.SkipWithError(played.message());
          return;
        }
        harness.RunFor(1.0);
        resident.push_back(ResidentMiB());
      }
      const auto begin = resident.end() - static_cast<std::ptrdiff_t>(levels);
      const auto [least, most] = std::minmax_element(begin, resident.end());
      std::printf(
          "soak: round %d, %zu returns to the map: %.1f MiB after its first level, %.1f "
          "after its last (least %.1f, most %.1f)\n",
          round, levels, *begin, resident.back(), *least, *most);
    }
    const double settled = resident[levels - 1];
    const double growth = resident.back() / settled - 1;
    std::printf(
        "soak: from the end of round 1 to the last return %.1f -> %.1f MiB (%+.1f %%); "
        "from the first return %.1f MiB (%+.1f %%)\n",
        settled, resident.back(), 100 * growth, resident.front(),
        100 * (resident.back() / resident.front() - 1));
    state.counters["first_MiB"] = resident.front();
    state.counters["settled_MiB"] = settled;
    state.counters["last_MiB"] = resident.back();
    state.counters["growth_percent"] = 100 * growth;
    if (growth > kAllowedGrowth) state.SkipWithError("resident memory grew more than 5 %");
    if (!harness.log().Errors().empty())
      state.SkipWithError(harness.log().Errors().front().c_str());
    Vibration::Detach();
  }
}
BENCHMARK(BM_Soak)
    ->ArgNames({"rounds", "levels"})
    ->Args({3, 0})
    ->Args({2, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
