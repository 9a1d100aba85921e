#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Letterbox.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// The game's window with its OpenGL ES 3.0 context, and SDL itself (video, audio and events
// only). One at a time: it initialises SDL when opened and shuts it down when closed.
class Window {
 public:
  struct Options {
    std::string title = "Quillora";
    int width = Letterbox::kReferenceWidth;
    int height = Letterbox::kReferenceHeight;
    bool fullscreen = false;
    // No display and no sound: SDL's offscreen video and dummy audio drivers, unless the
    // environment names others, and a hidden window.
    bool headless = false;
  };
  using EventHandler = std::function<void(const SDL_Event&)>;

  // Nothing (and SDL's reason logged) when SDL, the window or the context cannot be made.
  static std::unique_ptr<Window> Open(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Every event pumped goes to every handler, in the order they were added.
  void AddEventHandler(EventHandler handler);
  // Takes every pending event: handlers first, then quit, resize and minimise tracking.
  void PumpEvents();
  // Sleeps until an event comes or the time passes (while minimised).
  void WaitForEvent(int timeoutMilliseconds);
  // Shows the frame drawn since the last call.
  void Present();

  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  bool minimized() const { return minimized_; }
  // Whether presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }

  // In the window system's units, and in pixels (larger on high-density screens).
  Vec2 windowSize() const;
  Vec2 drawableSize() const;
  Letterbox letterbox() const;
  // A window point (from the top left, y down) in reference coordinates.
  Vec2 ToReference(Vec2 windowPoint) const {
    return letterbox().WindowToReference(windowPoint, windowSize());
  }

 private:
  Window(SDL_Window* window, void* context);
  void Track(const SDL_Event& event);

  SDL_Window* window_;
  void* context_;
  bool quitRequested_ = false;
  bool minimized_ = false;
  bool vsync_ = false;
  std::vector<EventHandler> handlers_;
};

}  // namespace engine
