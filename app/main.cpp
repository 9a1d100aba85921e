#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Options.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void RequestQuit(int) {
  quitRequested = 1;
}

std::filesystem::path AssetDirectory() {
  if (const char* dir = std::getenv("QUILLORA_ASSETS"); dir && *dir) return dir;
  return QUILLORA_ASSET_DIR;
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

  const std::filesystem::path assets = AssetDirectory();
  engine::Engine game({.sceneFolders = {assets / "scenes"},
                       .prefabFolders = {assets / "prefabs"},
                       .storeFile = quillora::DataDirectory(*options) / "settings.db"});
  if (!game.scenes().LoadScene(options->scene)) return 1;
  engine::Log::Info("Started at scene \"" + options->scene + "\"");

  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long frame = 0; !quitRequested && (!options->frames || frame < *options->frames); ++frame) {
    if (options->headless) {
      // Headless runs go as fast as they can, in fixed frames, so they repeat exactly.
      game.Frame(1.0 / 60.0);
      continue;
    }
    const auto now = Clock::now();
    game.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
  }
  engine::Log::Info("Ran " + std::to_string(game.world().clock().frameCount()) + " frames");
  return 0;
}
