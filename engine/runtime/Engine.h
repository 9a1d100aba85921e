#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class AudioSystem;
class RenderSystem;
class Renderer;
class Input;
class SceneManager;
class Sequencer;
class SettingsStore;

// The engine's systems put together: one world with its asset store, sequencer, scene manager,
// input and settings store. The desktop program and the test harness both build one of these; the
// platform layer adds the window, renderer and audio on top.
class Engine {
 public:
  struct Options {
    // Where every asset is found by its name, searched in order (the world's AssetStore).
    std::vector<std::filesystem::path> assetRoots;
    // The settings database; none keeps settings in memory (tests).
    std::optional<std::filesystem::path> storeFile;
    // Plays nothing (and records what would play) instead of opening a sound device.
    bool silentAudio = false;
    // Recording fakes instead of the desktop services (tests).
    bool fakeServices = false;
    // Makes the renderer (the GL one needs the window's context first); none draws nothing.
    std::function<std::unique_ptr<Renderer>()> renderer;
  };

  explicit Engine(const Options& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Sequencer& sequencer() { return *sequencer_; }
  Input& input() { return *input_; }
  SettingsStore& store() { return *store_; }
  AudioSystem& audio() { return *audio_; }
  RenderSystem& render() { return *render_; }

  // Runs one frame that took `realDeltaSeconds`.
  void Frame(double realDeltaSeconds) { world_->Step(realDeltaSeconds); }

 private:
  std::unique_ptr<World> world_;
  SceneManager* scenes_ = nullptr;
  Sequencer* sequencer_ = nullptr;
  Input* input_ = nullptr;
  SettingsStore* store_ = nullptr;
  AudioSystem* audio_ = nullptr;
  RenderSystem* render_ = nullptr;
};

}  // namespace engine
