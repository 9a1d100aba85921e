#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/World.h"

namespace {

// One physics step of a chain of 20 hinged links swinging from a static hook: transforms in,
// simulation, poses out, contact dispatch.
void ChainOfTwentyHingedLinks(benchmark::State& state) {
  engine::testing::World harness;
  engine::World& world = harness.world();
  engine::Physics2D& physics = engine::Physics2D::Install(world);
  engine::Object& hook = world.CreateObject("Hook");
  engine::Rigidbody2D* above = &hook.AddComponent<engine::Rigidbody2D>();
  above->SetBodyType(engine::BodyType2D::Static);
  for (int i = 0; i < 20; ++i) {
    engine::Object& link = world.CreateObject("Link" + std::to_string(i));
    // Laid out sideways, so the chain falls and swings for the whole run.
    link.transform().SetPosition(engine::Vec3(0.5f * (i + 0.5f), 0, 0));
    auto& body = link.AddComponent<engine::Rigidbody2D>();
    link.AddComponent<engine::BoxCollider2D>().SetSize({0.45f, 0.1f});
    auto& hinge = link.AddComponent<engine::HingeJoint2D>();
    hinge.SetAnchor({-0.25f, 0});
    hinge.SetConnectedBody(above);
    above = &body;
  }
  for (auto _ : state) physics.Step(0.02f);
  state.SetLabel(std::to_string(physics.bodyCount()) + " bodies, " +
                 std::to_string(physics.jointCount()) + " joints");
}
BENCHMARK(ChainOfTwentyHingedLinks);

}  // namespace
