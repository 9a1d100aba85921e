#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class World;

// Where work finished outside the frame (another thread, a platform callback) hands its
// completion back to the main thread. Anything may post; the world drains the queue at the start
// of every frame, so a completion never runs inside the call that asked for it.
class MainThreadQueue {
 public:
  // Installs the queue once per world and drains it in every frame's Input phase.
  static MainThreadQueue& Install(World& world);

  // Safe from any thread.
  void Post(std::function<void()> work);
  // Runs what was posted before this call, in order; work posted meanwhile waits for the next
  // drain. What a piece of work throws is logged and does not stop the others.
  void Drain();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
