/*
 * Measures two costs of the engine with many objects: running one frame in which 10000 components
 * update, and loading a scene of 1000 objects from JSON. Both use the same small spinning
 * component, added directly in the first case and created by its registered name in the second.
 * The scene file is written to the temporary folder before timing begins.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace {

// A typical small per-frame behaviour: spins its object.
class Spinner : public engine::Component {
 public:
  float speed = 90;
  void OnUpdate() override {
    transform().SetLocalRotation(
        transform().localRotation() *
        engine::Quat::Euler(0, speed * static_cast<float>(world().clock().deltaTime()), 0));
  }
};

void FrameOf10000UpdatingObjects(benchmark::State& state) {
  engine::testing::World harness;
  for (int i = 0; i < 10000; ++i)
    harness.world().CreateObject("spinner " + std::to_string(i)).AddComponent<Spinner>();
  // Two frames run untimed, so work done once for new objects stays out of the figures.
  harness.RunFrames(2);
  for (auto _ : state) harness.RunFrames(1);
}
BENCHMARK(FrameOf10000UpdatingObjects)->Unit(benchmark::kMillisecond);

// An asset root with the scene "Thousand".
std::filesystem::path WriteSceneOf(int objects) {
  const auto folder = std::filesystem::temp_directory_path() / "quillora-bench-scenes";
  std::filesystem::create_directories(folder / "scenes");
  std::ofstream out(folder / "scenes" / "Thousand.json");
  out << "{ \"objects\": [\n";
  for (int i = 0; i < objects; ++i) {
    // The comma goes before every object but the first, which keeps the JSON valid. Ids start at
    // 1, and speeds repeat from 0 to 89: object 90 has id 91 and speed 0.
    out << (i ? ",\n" : "") << "{ \"id\": " << i + 1 << ", \"name\": \"object " << i
        << "\", \"tag\": \"collect\", \"transform\": { \"position\": [" << i
        << ", 0, 0], \"rotation\": [0, 45, 0] }, \"components\": [{ \"type\": \"Spinner\", "
           "\"fields\": { \"speed\": "
        << i % 90 << " } }] }";
  }
  out << "\n] }\n";
  return folder;
}

void Load1000ObjectScene(benchmark::State& state) {
  // The scene file refers to the component and its field by these strings, so they must match what
  // WriteSceneOf writes.
  engine::ComponentRegistry::Global().Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
  engine::testing::World::Options options;
  options.assetRoots = {WriteSceneOf(1000)};
  engine::testing::World harness(options);
  for (auto _ : state) {
    if (!harness.scenes().LoadScene("Thousand", engine::LoadSceneMode::Additive))
      state.SkipWithError("scene did not load");
    // Only the load is timed. The unload is asynchronous and gets a frame to take effect before
    // the next additive load of the same scene.
    state.PauseTiming();
    harness.scenes().UnloadSceneAsync("Thousand");
    harness.RunFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
