#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace {

// An interface searched for by components that also derive from Component, as Renderable is.
class Visible {
 public:
  virtual ~Visible() = default;
};

class Health : public engine::Component {};
class Glow : public engine::Component, public Visible {};
class Label : public engine::Component {};

// 2000 objects of three components each: what a busy stage holds.
class Crowd {
 public:
  Crowd() {
    for (int i = 0; i < 2000; ++i) {
      engine::Object& object = harness.world().CreateObject("object " + std::to_string(i));
      object.AddComponent<Label>();
      object.AddComponent<Health>();
      if (i % 4 == 0) object.AddComponent<Glow>();
      objects.push_back(&object);
    }
    harness.RunFrames(1);
  }

  engine::testing::World harness;
  std::vector<engine::Object*> objects;
};

// GetComponent of a type each object has, and of one most do not: a miss walks them all.
void GetComponentOn2000Objects(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    for (engine::Object* object : crowd.objects) {
      benchmark::DoNotOptimize(object->GetComponent<Health>());
      benchmark::DoNotOptimize(object->GetComponent<Glow>());
    }
  }
}
BENCHMARK(GetComponentOn2000Objects)->Unit(benchmark::kMicrosecond);

// The per-frame searches of the renderer and the UI, by class and by interface.
void FindObjectsOfTypeIn2000Objects(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    benchmark::DoNotOptimize(crowd.harness.world().FindObjectsOfType<Glow>());
    benchmark::DoNotOptimize(crowd.harness.world().FindObjectsOfType<Visible>());
  }
}
BENCHMARK(FindObjectsOfTypeIn2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
