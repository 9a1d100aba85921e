#pragma once

#include <functional>
#include <optional>

namespace engine {

class Engine;
class RenderSystem;
class Window;

// The main loop: events, one engine frame, present. While the window is minimised the loop
// sleeps and the game's clock stands still: no frame runs, and the first frame after it counts
// only its own time.
class GameLoop {
 public:
  // Seconds from any fixed start.
  using TimeSource = std::function<double()>;
  struct Options {
    // Frames to run; none runs until the window closes.
    std::optional<long> frames;
    // Each frame counts this long instead of the time it took, and frames follow one another
    // without waiting: headless runs then repeat exactly.
    std::optional<double> fixedDelta;
    // Before the last of `frames` runs (a headless screenshot switches drawing on here).
    std::function<void()> beforeLastFrame;
    // After the last of `frames` is drawn and before it is shown (screenshots).
    std::function<void()> beforeLastPresent;
  };

  // `render` may be null (nothing drawn).
  GameLoop(Engine& engine, Window& window, RenderSystem* render, TimeSource now = SteadySeconds);

  // Returns the number of frames run.
  long Run(const Options& options);

  static double SteadySeconds();

 private:
  void Pace(double frameStart, bool fixedStep) const;

  Engine& engine_;
  Window& window_;
  RenderSystem* render_;
  TimeSource now_;
};

}  // namespace engine
