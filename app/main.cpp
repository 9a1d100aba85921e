#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputReplay.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Vibration.h"
#include "game/settings/VibrationSwitcher.h"

namespace {

// Mouse, touch and keys from the window reach the engine in reference coordinates.
void ForwardInput(engine::Window& window, engine::Engine& game) {
  auto translator = std::make_shared<engine::SdlInput>();
  window.AddEventHandler([translator, &window, &game](const SDL_Event& event) {
    translator->Handle(
        event, game.input(),
        engine::ScreenMapping::Letterbox(window.windowSize(), engine::Letterbox::ReferenceSize()));
  });
}

// --record writes the player's input as it is applied; --replay plays a recording instead.
bool StartRecordingOrReplay(const quillora::Options& options, engine::Engine& game) {
  if (options.record && !engine::InputRecorder::Install(game.world(), *options.record))
    return false;
  if (options.replay) {
    auto recording = engine::InputRecording::Load(*options.replay);
    if (!recording) return false;
    engine::InputReplay::Install(game.world(), std::move(*recording));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options =
      quillora::Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "quillora: %s\n\n%s", error.c_str(), quillora::Options::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(quillora::Options::Usage().c_str(), stdout);
    return 0;
  }

  // The window comes first and goes last: the renderer inside the engine needs its context.
  engine::Window::Options windowOptions;
  windowOptions.fullscreen = options->fullscreen;
  windowOptions.headless = options->headless;
  auto window = engine::Window::Open(windowOptions);
  if (!window) return 1;
  engine::Engine::Options engineOptions;
  engineOptions.assetRoots = quillora::AssetRoots(*options, engine::ProgramFolder::Find());
  engineOptions.storeFile = quillora::DataDirectory(*options) / "settings.db";
  // A headless run draws through OpenGL only for a screenshot: nobody sees its other frames,
  // and software GL would take most of a replay's time.
  if (!options->headless || options->screenshot)
    engineOptions.renderer = [] { return engine::GlRenderer::Create(); };
  engine::Engine game(engineOptions);
  quillora::RegisterGameComponents();
  Vibration::Attach(game.world());
  com::Orblin::Verdanta::Core::VibrationSwitcher::ApplySavedState(game.world());
  engine::RenderSystem& render = game.render();
  render.SetDrawing(!options->headless || options->screenshot.has_value());
  ForwardInput(*window, game);
  if (!StartRecordingOrReplay(*options, game)) return 1;
  if (!game.scenes().LoadScene(options->scene)) return 1;
  engine::Log::Info("Started at scene \"" + options->scene + "\"");

  bool screenshotFailed = false;
  engine::GameLoop::Options run;
  run.frames = options->frames;
  // Headless runs go as fast as they can, in fixed frames, so they repeat exactly.
  if (options->headless) run.fixedDelta = 1.0 / 60.0;
  if (options->screenshot) {
    run.beforeLastPresent = [&] {
      const auto shot = render.Screenshot();
      screenshotFailed = !shot || !shot->SavePng(*options->screenshot);
      if (!screenshotFailed) engine::Log::Info("Wrote " + options->screenshot->string());
    };
  }
  engine::GameLoop(game, *window, &render).Run(run);
  engine::Log::Info("Ran " + std::to_string(game.world().clock().frameCount()) + " frames");
  return screenshotFailed ? 1 : 0;
}
