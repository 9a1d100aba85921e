/*
 * Rebuilds the finger list from the input's touches in each Input phase and averages finger
 * positions for gestures. Update reads the touches as they stand, so Input::BeginFrame has to run
 * before it in the frame.
 */
#include "engine/gesture/GestureSystem.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

template <class Position>
Vec2 Center(const std::vector<Finger>& fingers, Position position) {
  // No fingers would otherwise mean a division by zero.
  if (fingers.empty()) return {};
  Vec2 sum;
  for (const Finger& finger : fingers) sum += position(finger);
  return sum / static_cast<float>(fingers.size());
}

}  // namespace

GestureSystem& GestureSystem::Install(World& world) {
  // A repeated install returns the first system, so the hook is not added twice.
  if (auto* existing = world.FindService<GestureSystem>()) return *existing;
  auto system = std::make_shared<GestureSystem>(world);
  GestureSystem& result = *system;
  world.SetService(std::move(system));
  world.AddPhaseHook(FramePhase::Input, [&world] { world.Service<GestureSystem>().Update(); });
  return result;
}

void GestureSystem::Update() {
  fingers_.clear();
  const Input* input = world_.FindService<Input>();
  if (!input) return;
  std::map<int, bool> stillDown;
  for (const Touch& touch : input->touches()) {
    // Input keeps a lifted touch for one more frame; here it is gone in the frame it lifts.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
    const bool began = touch.phase == TouchPhase::Began;
    const auto known = startedOverUi_.find(touch.id);
    // The test runs for a new touch or an id not seen last frame. Otherwise the stored answer
    // holds, even after the finger slides on or off the UI.
    const bool overUi = began || known == startedOverUi_.end()
                            ? overUi_ && overUi_(touch.startPosition)
                            : known->second;
    stillDown[touch.id] = overUi;
    // Last frame's position is worked back from the movement: at (30, 10) with a delta of (5, 0)
    // it was (25, 10).
    fingers_.push_back({touch.id, touch.position, touch.position - touch.deltaPosition,
                        touch.startPosition, overUi, began});
  }
  // Replacing the whole map forgets lifted ids.
  startedOverUi_ = std::move(stillDown);
}

std::vector<Finger> GestureSystem::Fingers(const FingerFilter& filter) const {
  std::vector<Finger> chosen;
  for (const Finger& finger : fingers_) {
    if (!(filter.ignoreStartedOverUi && finger.startedOverUi)) chosen.push_back(finger);
  }
  return chosen;
}

Vec2 GestureSystem::ScreenCenter(const std::vector<Finger>& fingers) {
  return Center(fingers, [](const Finger& f) { return f.screenPosition; });
}

Vec2 GestureSystem::LastScreenCenter(const std::vector<Finger>& fingers) {
  return Center(fingers, [](const Finger& f) { return f.lastScreenPosition; });
}

}  // namespace engine
