/*
 * Collects work under a mutex and runs it in batches from a hook on the world's Input phase.
 * Posting and draining share only the pending list, and the lock covers just the list itself, not
 * the work.
 */
#include "engine/services/MainThreadQueue.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Install(World& world) {
  // Returning the existing queue also avoids adding a second drain hook.
  if (MainThreadQueue* existing = world.FindService<MainThreadQueue>()) return *existing;
  auto queue = std::make_shared<MainThreadQueue>();
  MainThreadQueue& result = *queue;
  world.SetService(std::move(queue));
  world.AddPhaseHook(FramePhase::Input, [&result] { result.Drain(); });
  return result;
}

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch lets work call Post without deadlocking on the mutex.
    work.swap(pending_);
  }
  for (const auto& each : work) {
    try {
      if (each) each();
    } catch (const std::exception& error) {
      Log::Error(std::string("A service completion threw: ") + error.what());
    } catch (...) {
      Log::Error("A service completion threw an exception");
    }
  }
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace engine
