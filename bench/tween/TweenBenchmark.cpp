/*
 * Times the tween system's step alone, with 100, 500 or 2000 tweens running. Even indices move an
 * object's transform and odd ones write a float through callbacks. The tweens loop without end, so
 * the load stays the same for the whole run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// One Animation phase with `count` running tweens: half move transforms, half write floats.
void BM_TweenStep(benchmark::State& state) {
  World world;
  TweenSystem& tweens = TweenSystem::Install(world);
  const int count = static_cast<int>(state.range(0));
  // Sized once, up front: the callbacks below keep pointers to its elements, which growth would
  // invalidate.
  std::vector<float> values(count);
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      Object& object = world.CreateObject("Mover");
      tweens.LocalMove(object.transform(), {10, 0, 0}, 1)
          .SetLoops(Tween::kInfinite, LoopType::Yoyo);
    } else {
      float* value = &values[i];
      tweens.To<float>([value] { return *value; }, [value](const float& v) { *value = v; }, 1, 1)
          .SetLoops(Tween::kInfinite, LoopType::Yoyo);
    }
  }
  // One whole world step runs untimed, so the first step's work isn't measured.
  world.Step(1.0 / 60);
  for (auto _ : state) {
    tweens.Step();
    // Makes the compiler treat the written values as observed, so the writes can't be optimised
    // away.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(500)->Arg(2000);

}  // namespace
}  // namespace engine
