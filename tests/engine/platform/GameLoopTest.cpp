/*
 * Runs the game loop against a headless window and checks how many frames it runs, when its
 * callbacks fire, and how it reacts to quit and minimise events. The loop reads time from the
 * fixture's `now_`, while the tests push SDL events from an Input phase hook at a chosen frame, so
 * each event lands at a known point in the run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/PinnedGlDriver.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A headless window, a null renderer and a clock that moves 20 ms each time it is read.
class GameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window::Options options;
    options.headless = true;
    window_ = Window::Open(options);
    // A failed assertion here makes GoogleTest skip the test body, so `MakeLoop` can dereference
    // `window_` without a check.
    ASSERT_TRUE(window_);
    render_ = &harness_.engine().render();
  }

  GameLoop MakeLoop() {
    // The first reading gives 0.02, since the clock advances before it returns. The lambda holds
    // `this`, so a loop must not outlive its fixture.
    return GameLoop(harness_.engine(), *window_, render_, [this] { return now_ += 0.02; });
  }

  // Pushes a window event for this window, as the window system would send it.
  void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    // The ID comes from whichever window owns the current GL context, so this works only while the
    // fixture's window is the current one.
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
  }

  // Runs `action` at the start of the given frame's updates.
  void AtFrame(int64_t frame, std::function<void()> action) {
    // The hook stays registered and runs each frame; the frame comparison limits when the action
    // runs. Whatever `action` captures by reference must last until the loop ends.
    harness_.world().AddPhaseHook(FramePhase::Input, [this, frame, action] {
      if (harness_.world().clock().frameCount() == frame) action();
    });
  }

  // Members are destroyed in reverse order, so declaring the window first keeps it open until the
  // harness is gone.
  std::unique_ptr<Window> window_;
  testing::World harness_;
  RenderSystem* render_ = nullptr;
  double now_ = 0;
};

TEST_F(GameLoopTest, RunsTheFramesAskedAndShootsBeforeTheLastIsShown) {
  int shots = 0;
  int64_t shotAtFrame = -1;
  GameLoop::Options options;
  options.frames = 4;
  options.fixedDelta = 0.25;
  options.beforeLastPresent = [&] {
    ++shots;
    shotAtFrame = harness_.world().clock().frameCount();
  };
  EXPECT_EQ(MakeLoop().Run(options), 4);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(shotAtFrame, 4);
  EXPECT_EQ(render_->framesRendered(), 4);
  // The time comes from `fixedDelta`, not from the 20 ms clock: 4 x 0.25 = 1.0.
  EXPECT_DOUBLE_EQ(harness_.world().clock().unscaledTime(), 1.0) << "fixed frames of 0.25 s";
}

// A headless screenshot draws its last frame only: drawing goes on just before that frame runs.
TEST_F(GameLoopTest, OnlyTheLastFrameIsDrawnWhenDrawingStartsBeforeIt) {
  render_->SetDrawing(false);
  int64_t switchedBeforeFrame = -1;
  GameLoop::Options options;
  options.frames = 5;
  options.fixedDelta = 0.25;
  options.beforeLastFrame = [&] {
    switchedBeforeFrame = harness_.world().clock().frameCount();
    render_->SetDrawing(true);
  };
  EXPECT_EQ(MakeLoop().Run(options), 5);
  EXPECT_EQ(switchedBeforeFrame, 4) << "four frames had run";
  // Frames run with drawing off are not counted as rendered, so five frames leave a count of one.
  EXPECT_EQ(render_->framesRendered(), 1);
}

TEST_F(GameLoopTest, EveryEventReachesTheHandlersAndQuitEndsTheLoop) {
  std::vector<Uint32> seen;
  window_->AddEventHandler([&](const SDL_Event& event) { seen.push_back(event.type); });
  // Both events are queued during frame 2. The loop still reports 2 frames rather than 100, so no
  // third frame runs after the quit.
  AtFrame(2, [] {
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  GameLoop::Options options;
  options.frames = 100;
  options.fixedDelta = 1.0 / 60;
  EXPECT_EQ(MakeLoop().Run(options), 2);
  EXPECT_TRUE(window_->quitRequested());
  EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_USEREVENT), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_QUIT), seen.end());
}

TEST_F(GameLoopTest, MinimisedWindowsStopTheGameClock) {
  std::vector<double> deltas;
  harness_.world().AddPhaseHook(
      FramePhase::Input, [&] { deltas.push_back(harness_.world().clock().unscaledDeltaTime()); });
  AtFrame(3, [&] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); });
  // While minimised the loop waits; the restore comes after a long while.
  window_->AddEventHandler([&](const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
      // The handler has to queue the restore itself, because phase hooks run only within frames
      // and none run while the loop waits. Moving the clock first makes the 100 s fall inside the
      // minimised stretch.
      now_ += 100;
      PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
  });
  GameLoop::Options options;
  // No `fixedDelta` is set, so the deltas depend on the fake clock and the jump could show up in
  // them.
  options.frames = 6;
  EXPECT_EQ(MakeLoop().Run(options), 6);
  EXPECT_FALSE(window_->minimized());
  ASSERT_EQ(deltas.size(), 6u);
  // The bound allows several 20 ms readings per frame yet is far below the 100 s jump.
  for (double delta : deltas) EXPECT_LT(delta, 0.1) << "the minimised time never counts";
  EXPECT_LT(harness_.world().clock().unscaledTime(), 1.0);
}

}  // namespace
}  // namespace engine
