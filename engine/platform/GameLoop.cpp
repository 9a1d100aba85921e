/*
 * Runs the game's frames one after another on the calling thread: events are pumped first, then
 * the engine gets the time since the previous frame, then the picture is presented and Pace sleeps
 * off what is left. The injected time source feeds both the frame delta and the pacing. A quit
 * request is noticed after the events, so a frame already begun is finished.
 */
#include "engine/platform/GameLoop.h"

#include <chrono>
#include <thread>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr int kMinimizedWaitMilliseconds = 100;
constexpr int kDefaultFrameRate = 60;

}  // namespace

GameLoop::GameLoop(Engine& engine, Window& window, RenderSystem* render, TimeSource now)
    : engine_(engine), window_(window), render_(render), now_(std::move(now)) {}

double GameLoop::SteadySeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

long GameLoop::Run(const Options& options) {
  long frames = 0;
  double last = now_();
  while (!options.frames || frames < *options.frames) {
    window_.PumpEvents();
    if (window_.quitRequested()) break;
    if (window_.minimized()) {
      window_.WaitForEvent(kMinimizedWaitMilliseconds);
      last = now_();
      continue;
    }
    const double start = now_();
    const double delta = options.fixedDelta.value_or(start - last);
    last = start;
    if (render_) {
      const Vec2 size = window_.drawableSize();
      render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    // With 3 frames asked for, this fires when 2 are done; the check after the increment then sees
    // 3.
    if (options.frames && frames + 1 == *options.frames && options.beforeLastFrame)
      options.beforeLastFrame();
    engine_.Frame(delta);
    ++frames;
    if (options.frames && frames == *options.frames && options.beforeLastPresent)
      options.beforeLastPresent();
    window_.Present();
    Pace(start, options.fixedDelta.has_value());
  }
  return frames;
}

// Without vsync a window would spin as fast as it can; it keeps to the target frame rate.
void GameLoop::Pace(double frameStart, bool fixedStep) const {
  if (fixedStep) return;
  int rate = engine_.world().clock().targetFrameRate();
  // With vsync, Present already waits, so only a positive target rate adds a sleep.
  if (rate <= 0 && window_.vsync()) return;
  if (rate <= 0) rate = kDefaultFrameRate;
  // At 60 frames a second, a frame that took 0.010 s leaves about 0.0067 s to sleep.
  const double remaining = 1.0 / rate - (now_() - frameStart);
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace engine
