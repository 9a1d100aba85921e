#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class ParticleCounts : public ::testing::Test {
 protected:
  ParticleSystem& AddSystem() {
    ParticleSystem& system = harness_.world().CreateObject("Sparks").AddComponent<ParticleSystem>();
    system.seed = 7;
    system.playOnAwake = false;
    system.startLifetime = {1, 1};
    system.emissionRate = 20;
    system.duration = 2;
    return system;
  }

  testing::World harness_;
};

// 20 a second for lifetimes of exactly 1 s: the count climbs to 20 and stays there.
TEST_F(ParticleCounts, RateFillsUpToRateTimesLifetime) {
  ParticleSystem& system = AddSystem();
  system.Play();
  system.Simulate(0.5f);
  EXPECT_EQ(system.particleCount(), 10);
  for (int i = 0; i < 10; ++i) system.Simulate(0.25f);
  EXPECT_EQ(system.particleCount(), 20);
  system.Stop();
  system.Simulate(0.5f);
  EXPECT_EQ(system.particleCount(), 10);
  system.Simulate(0.6f);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleCounts, BurstsFireOncePerCycleAndStopWithoutLoop) {
  ParticleSystem& system = AddSystem();
  system.emissionRate = 0;
  system.startLifetime = {10, 10};
  system.bursts = {{0, 5}, {1.5f, 3}};
  system.loop = false;
  system.Play();
  EXPECT_EQ(system.particleCount(), 5);
  system.Simulate(1.4f);
  EXPECT_EQ(system.particleCount(), 5);
  system.Simulate(0.2f);
  EXPECT_EQ(system.particleCount(), 8);
  system.Simulate(1.0f);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 8);
  system.loop = true;
  system.Play();
  system.Simulate(2.1f);  // a cycle and a bit: both bursts of the first, the first of the next
  EXPECT_EQ(system.particleCount(), 8 + 5 + 3 + 5);
}

TEST_F(ParticleCounts, SimulationSpeedScalesTimeAndSeedRepeatsTheShow) {
  ParticleSystem& fast = AddSystem();
  fast.simulationSpeed = 2;
  fast.startSpeed = {1, 4};
  fast.Play();
  harness_.RunFor(0.5);
  EXPECT_NEAR(fast.particleCount(), 20, 1);
  ParticleSystem& again = AddSystem();
  again.startSpeed = {1, 4};
  again.Play();
  again.Simulate(0.2f);
  ParticleSystem& twin = AddSystem();
  twin.startSpeed = {1, 4};
  twin.Play();
  twin.Simulate(0.2f);
  ASSERT_EQ(again.particleCount(), twin.particleCount());
  for (int i = 0; i < again.particleCount(); ++i)
    EXPECT_EQ(again.particles()[i].velocity, twin.particles()[i].velocity);
}

TEST_F(ParticleCounts, MaxParticlesCapsEmission) {
  ParticleSystem& system = AddSystem();
  system.maxParticles = 4;
  system.Emit(10);
  EXPECT_EQ(system.particleCount(), 4);
}

TEST(TrailPoints, ExpireAfterTheirTimeAndClear) {
  testing::World harness;
  Object& blade = harness.world().CreateObject("Blade");
  TrailRenderer& trail = blade.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.5f;
  for (int frame = 0; frame < 12; ++frame) {
    blade.transform().SetPosition({static_cast<float>(frame), 0, 0});
    harness.RunFrames(1);
  }
  // One point a frame; at 60 frames a second, those younger than 0.5 s are all kept.
  EXPECT_EQ(trail.positionCount(), 12);
  EXPECT_EQ(trail.GetPosition(0), (Vec3{0, 0, 0}));
  // Standing still adds nothing. 21 frames later it is 33/60 s: the points left in the first
  // three frames are half a second old and gone.
  harness.RunFrames(21);
  EXPECT_EQ(trail.positionCount(), 12 - 3);
  EXPECT_EQ(trail.GetPosition(0), (Vec3{3, 0, 0}));
  EXPECT_EQ(trail.GetPosition(trail.positionCount() - 1), (Vec3{11, 0, 0}));
  // Once all have run out, a still object keeps one point where it stands.
  harness.RunFor(0.5);
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  trail.emitting = false;
  blade.transform().SetPosition({20, 0, 0});
  harness.RunFrames(2);
  EXPECT_EQ(trail.positionCount(), 0);
  trail.emitting = true;
  harness.RunFrames(1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(LinePoints, ReadBackAndIgnoreIndicesOutside) {
  testing::World harness;
  LineRenderer& line = harness.world().CreateObject("Path").AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(1, {1, 2, 3});
  line.SetPosition(3, {9, 9, 9});
  line.SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(1), (Vec3{1, 2, 3}));
  EXPECT_EQ(line.GetPosition(2), Vec3{});
  EXPECT_EQ(line.GetPosition(7), Vec3{});
  line.SetPositionCount(-2);
  EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
}  // namespace engine
