/*
 * Times the 3D physics while 500 mixed boxes and spheres fall onto a bowl-shaped triangle mesh and
 * settle. Each iteration builds a new world with the clock paused, then times a fixed number of
 * steps, so every iteration starts from the same layout. The benchmark argument sets how many
 * layers the bodies are stacked in, and with it how crowded the landing is.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/testing/World.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kBodies = 500;
// Three seconds: the bodies fall, land, pile and settle.
constexpr int kSteps = 150;

// A 20 x 20 ground of 32 x 32 quads with a gentle bowl, so the bodies roll together.
engine::MeshData Ground() {
  constexpr int cells = 32;
  constexpr float size = 20;
  engine::MeshData mesh;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float px = x * size / cells - size / 2, pz = z * size / cells - size / 2;
      // Height grows with the squared distance from the centre: 0 in the middle, 0.01 * (100 +
      // 100) = 2 at the corners.
      mesh.positions.push_back({px, 0.01f * (px * px + pz * pz), pz});
    }
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Vertices lie row by row, 33 to a row, so `above` is the same column one row on. For x = 1,
      // z = 2, corner is 67 and above is 100.
      const uint32_t corner = z * (cells + 1) + x, above = corner + cells + 1;
      // Both triangles share the edge from above to corner + 1 and wind the same way, so their
      // normals agree.
      mesh.indices.insert(mesh.indices.end(),
                          {corner, above, corner + 1, corner + 1, above, above + 1});
    }
  }
  return mesh;
}

// state.range(0) layers of bodies 1.25 apart dropped over the ground: 2 cover it, 5 pile up.
void SettleOnMesh(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  // 2 layers give 250 bodies each on a 16-wide grid, 5 give 100 each on a 10-wide grid. Layer
  // counts should divide 500, or the remainder forms an extra layer.
  const int perLayer = kBodies / layers;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(perLayer))));
  constexpr float spacing = 1.25f;
  // Centres the grid on the origin: 16 columns run from -9.375 to 9.375, just inside the ground's
  // edge at 10.
  const float first = -0.5f * spacing * static_cast<float>(side - 1);
  std::unique_ptr<engine::testing::World> harness;
  for (auto _ : state) {
    state.PauseTiming();
    // The assignment also destroys the previous iteration's world, which therefore happens while
    // the clock is paused.
    harness = std::make_unique<engine::testing::World>();
    engine::World& world = harness->world();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Install(world);
    world.CreateObject("ground").AddComponent<engine::MeshCollider>().SetMesh(Ground());
    for (int i = 0; i < kBodies; ++i) {
      engine::Object& body = world.CreateObject("body");
      // With 250 per layer, body 260 is number 10 of layer 1: column 10, row 0, at (3.125, 3.25,
      // -9.375).
      const int inLayer = i % perLayer;
      body.transform().SetPosition({first + static_cast<float>(inLayer % side) * spacing,
                                    2.0f + static_cast<float>(i / perLayer) * spacing,
                                    first + static_cast<float>(inLayer / side) * spacing});
      if (i % 2) {
        body.AddComponent<engine::SphereCollider>();
      } else {
        body.AddComponent<engine::BoxCollider>();
      }
      body.AddComponent<engine::Rigidbody>();
    }
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) physics.Step(kStep);
  }
  // Seconds per step, printed with its unit (e.g. "3.01ms").
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The iteration count is fixed because each one needs a whole new world; per_step then averages
// over 3 * 150 = 450 steps.
BENCHMARK(SettleOnMesh)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
