/*
 * Opens SDL, a window and its OpenGL ES context as one unit, and turns SDL's events into the quit
 * and minimised flags that callers poll. Open undoes the finished steps when the window or the
 * context fails; after success the destructor releases everything in reverse order. PumpEvents
 * passes each event to the handlers and then to Track, which updates the flags.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

void LogSdlError(const std::string& what) {
  Log::Error(what + ": " + SDL_GetError());
}

// Video and events must work; sound falls back to the silent driver when no device answers.
bool InitSdl(bool headless) {
  if (headless) {
    // Hints of normal priority yield to the environment: a driver the user names wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogSdlError("Cannot start SDL video");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No sound device (") + SDL_GetError() + "); playing silently");
    // A normal hint would yield to a driver named in the environment, perhaps the one that has
    // just failed, so this one overrides it. A second failure is only logged, and opening goes on
    // without sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) LogSdlError("Cannot start SDL audio");
  }
  return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options) {
  if (!InitSdl(options.headless)) return nullptr;
  // SDL reads these attributes while creating the window and its context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, flags);
  if (!window) {
    LogSdlError("Cannot open the window");
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    LogSdlError("Cannot create an OpenGL ES 3.0 context");
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // From here the Window owns both handles and SDL itself, so its destructor takes over the
  // cleanup done by hand above.
  std::unique_ptr<Window> result(new Window(window, context));
  // Headless runs go as fast as they can; a window waits for the display when it may.
  result->vsync_ = !options.headless && SDL_GL_SetSwapInterval(1) == 0;
  if (options.headless) SDL_GL_SetSwapInterval(0);
  Log::Debug(std::string("Video driver ") + SDL_GetCurrentVideoDriver());
  return result;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::AddEventHandler(EventHandler handler) {
  handlers_.push_back(std::move(handler));
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Handlers still see the flags as they were before this event. They must not add handlers,
    // since growing the vector would invalidate this loop.
    for (const auto& handler : handlers_) handler(event);
    Track(event);
  }
}

void Window::WaitForEvent(int timeoutMilliseconds) {
  // The null pointer leaves the event in the queue, so the next PumpEvents still delivers it.
  SDL_WaitEventTimeout(nullptr, timeoutMilliseconds);
}

void Window::Track(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quitRequested_ = true;
    return;
  }
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    // A minimised window can come back maximised instead of restored, so each of these clears the
    // flag; while it stays set, GameLoop runs no frames.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
      minimized_ = false;
      break;
    default:
      break;
  }
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

Vec2 Window::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::drawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox Window::letterbox() const {
  const Vec2 size = drawableSize();
  return Letterbox(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace engine
