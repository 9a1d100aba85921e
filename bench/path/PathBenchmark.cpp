#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathSpline.h"

namespace engine {
namespace {

// A wavy road loop of `count` points, the size an authored mini-game road has.
std::vector<Vec3> Road(int count) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(count);
    const float radius = 40 + 6 * std::sin(5 * angle);
    points.push_back({radius * std::cos(angle), 2 * std::sin(3 * angle), radius * std::sin(angle)});
  }
  return points;
}

void BM_BuildSmoothLoop(benchmark::State& state) {
  const std::vector<Vec3> points = Road(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PathSpline(points, true).length());
}
BENCHMARK(BM_BuildSmoothLoop)->Arg(16)->Arg(64);

// What a follower asks each frame: a point and a rotation at a distance.
void BM_PointAndRotationAt(benchmark::State& state) {
  const PathSpline loop(Road(static_cast<int>(state.range(0))), true);
  float distance = 0;
  for (auto _ : state) {
    distance += 0.37f;
    benchmark::DoNotOptimize(loop.PointAt(distance));
    benchmark::DoNotOptimize(loop.RotationAt(distance));
  }
}
BENCHMARK(BM_PointAndRotationAt)->Arg(16)->Arg(64);

void BM_ClosestDistance(benchmark::State& state) {
  const PathSpline loop(Road(static_cast<int>(state.range(0))), true);
  float angle = 0;
  for (auto _ : state) {
    angle += 0.1f;
    benchmark::DoNotOptimize(loop.ClosestDistance({45 * std::cos(angle), 0, 45 * std::sin(angle)}));
  }
}
BENCHMARK(BM_ClosestDistance)->Arg(16)->Arg(64);

// A frame of many followers on one authored road, through the components.
void BM_FollowersFrame(benchmark::State& state) {
  World world;
  Path& road = world.CreateObject("Road").AddComponent<Path>();
  road.points = Road(32);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    PathFollower& follower = world.CreateObject("Follower").AddComponent<PathFollower>();
    follower.path = &road;
    follower.distance = static_cast<float>(i);
  }
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FollowersFrame)->Arg(1)->Arg(100);

}  // namespace
}  // namespace engine
