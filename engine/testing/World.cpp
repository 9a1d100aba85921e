/*
 * Boots an engine for a test and steps it by a fixed amount, so the test decides how much game
 * time passes. The input calls only add events to a script sorted by frame number; RunFrames hands
 * the due ones to the engine before each step. RunFor, RunUntil and LoadScene advance through
 * RunFrames too, so scripted input also plays while a test waits or loads.
 */
#include "engine/testing/World.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

std::filesystem::path SourceDir() {
  return QUILLORA_SOURCE_DIR;
}
std::filesystem::path BinaryDir() {
  return QUILLORA_BINARY_DIR;
}

Engine::Options EngineOptions(const World::Options& options) {
  Engine::Options result;
  result.assetRoots = {BinaryDir() / "generated", SourceDir() / "assets"};
  for (const auto& root : options.assetRoots) result.assetRoots.push_back(root);
  result.silentAudio = options.silentAudio;
  result.fakeServices = true;
  result.storeFile = options.storeFile;
  return result;
}

}  // namespace

World::World() : World(Options{}) {}

// options_ must be declared before engine_, because the engine is built from it. Seeding after the
// engine is built starts the test at the beginning of the sequence, whatever numbers booting drew.
World::World(Options options) : options_(std::move(options)), engine_(EngineOptions(options_)) {
  Random::Shared().Seed(options_.seed);
  engine_.render().SetDrawing(options_.draw);
}

void World::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Events must be queued before the step to be seen in it. The <= also picks up events
    // scheduled from inside a running frame, when frame_ has not moved on yet.
    while (!script_.empty() && script_.front().first <= frame_) {
      engine_.input().Queue(script_.front().second);
      script_.pop_front();
    }
    engine_.Frame(options_.frameStep);
    ++frame_;
  }
}

void World::RunFor(double seconds) {
  // Part of a frame counts as a whole one: 0.11 s at 1/60 is 6.6, so 7 frames. The small
  // subtraction keeps a rounding error just above 6 from costing a seventh.
  RunFrames(static_cast<int>(std::ceil(seconds / options_.frameStep - 1e-9)));
}

bool World::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  const double end = world().clock().time() + timeoutSeconds;
  const int64_t maxFrames = static_cast<int64_t>(std::ceil(timeoutSeconds / options_.frameStep));
  // The condition is tested before each frame, so one that already holds runs none. With the clock
  // paused, a budget of 60 lets 61 frames run before the wait ends.
  for (int64_t i = 0; i <= maxFrames; ++i) {
    if (condition()) return true;
    // Game time stops while paused; the frame budget still ends the wait.
    if (world().clock().time() > end) break;
    RunFrames(1);
  }
  return condition();
}

bool World::LoadScene(const std::string& name, CodePlace asker) {
  auto operation = scenes().LoadSceneAsync(name, LoadSceneMode::Single, asker);
  RunFrames(1);
  return operation.succeeded();
}

void World::Schedule(int64_t frame, InputEvent event) {
  // upper_bound inserts behind events of the same frame, so they play in the order they were
  // scheduled.
  auto at = std::upper_bound(script_.begin(), script_.end(), frame,
                             [](int64_t f, const auto& entry) { return f < entry.first; });
  script_.insert(at, {frame, event});
}

void World::Tap(Vec2 point, int pointer) {
  Schedule(frame_, {InputEvent::Kind::PointerDown, pointer, point});
  Schedule(frame_ + 1, {InputEvent::Kind::PointerUp, pointer, point});
}

void World::Drag(Vec2 from, Vec2 to, double seconds, int pointer) {
  // A drag has at least one move, however short. 0.1 s at 1/60 gives 6: down on frame f, moves on
  // f+1 to f+6, the last exactly at the target, and up on f+7.
  const int64_t frames = std::max<int64_t>(1, std::llround(seconds / options_.frameStep));
  Schedule(frame_, {InputEvent::Kind::PointerDown, pointer, from});
  for (int64_t i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Schedule(frame_ + i, {InputEvent::Kind::PointerMove, pointer, Vec2::Lerp(from, to, t)});
  }
  Schedule(frame_ + frames + 1, {InputEvent::Kind::PointerUp, pointer, to});
}

void World::PointerDown(Vec2 point, int pointer) {
  Schedule(frame_, {InputEvent::Kind::PointerDown, pointer, point});
}

void World::PointerMove(Vec2 point, int pointer) {
  Schedule(frame_, {InputEvent::Kind::PointerMove, pointer, point});
}

void World::PointerUp(Vec2 point, int pointer) {
  Schedule(frame_, {InputEvent::Kind::PointerUp, pointer, point});
}

void World::Key(int key, bool down) {
  Schedule(frame_, {down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, key});
}

}  // namespace engine::testing
