#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "ControllerStandIn.h"
#include "engine/math/Vec2.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ContentLoader.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"

namespace {

using com::Orblin::Verdanta::MiniGames::Tovik::HoleVSColor_LevelManger;

// Frames of the scene played for level 4 while a finger circles the hole round the field: the
// ground's mesh and collider rewritten every frame, the magnet pulling, bodies falling through.
constexpr int kFrames = 600;

void FrameWhileTheHoleMoves(benchmark::State& state) {
  quillora::RegisterGameComponents();
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = std::make_unique<engine::testing::World>();
    {
      quillora::test::ControllerStandIn standIn(harness->world());
      auto content = com::Orblin::Verdanta::Core::ContentLoader::Load(
          QUILLORA_SOURCE_DIR "/assets/content/coptic.json");
      auto& controller = standIn.controller();
      if (content.database) controller.copticDatabase = std::move(*content.database);
      controller.miniGames.Insert("minigame_holeandcolour", {"HoleAndColour"});
      controller.currentKeyMiniGame = "minigame_holeandcolour";
      // The index counts from zero, so 3 is the fourth level; at() throws if there are fewer.
      controller.currentKeyCopticLevel = controller.copticDatabase.levels.at(3).key;
      harness->scenes().LoadSceneAsync("HoleAndColour", engine::LoadSceneMode::Additive);
      harness->RunFrames(3);
      if (!HoleVSColor_LevelManger::instance) state.SkipWithError("the scene did not load");
      engine::Vec2 finger{640, 400};
      harness->PointerDown(finger);
      harness->RunFrames(1);
      state.ResumeTiming();
      for (int frame = 0; frame < kFrames; ++frame) {
        // The heading turns 0.02 radians a frame and each step is 12 units long, so a full circle
        // takes about 314 frames and the 600 frames make about 1.9 turns.
        const float turn = static_cast<float>(frame) * 0.02f;
        finger += engine::Vec2{std::cos(turn), std::sin(turn)} * 12.0f;
        harness->PointerMove(finger);
        harness->RunFrames(1);
      }
      state.PauseTiming();
      frames += kFrames;
      // This event is static and outlives the harness, so its handlers are dropped before the next
      // iteration builds another world.
      com::Orblin::Verdanta::Core::GameController::OnGamePause.Clear();
    }
    harness.reset();
    state.ResumeTiming();
  }
  // Seconds per frame, printed with its unit (e.g. "1.2ms").
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Three iterations give 1800 frames; 2.16 timed seconds would print as 1.2ms per frame.
BENCHMARK(FrameWhileTheHoleMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
