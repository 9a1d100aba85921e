#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/runtime/Engine.h"

namespace engine::testing {

// The engine booted headless for tests: in-memory settings (or a file, when given), a fixed
// frame step, seeded randomness, a captured log and scripted input at screen points.
class World {
 public:
  struct Options {
    // Searched after the generated assets of the build and assets/: a test's scenes are
    // ROOT/scenes/NAME.json, its prefabs ROOT/prefabs/NAME.json.
    std::vector<std::filesystem::path> assetRoots;
    // The recording null device; false plays through the mixer (on SDL's dummy driver).
    bool silentAudio = true;
    double frameStep = 1.0 / 60.0;
    uint64_t seed = 1;
    // Off for long runs that only read the game's state: nothing is drawn, even by the null
    // renderer, which takes most of a frame's time.
    bool draw = true;
    // The settings database; none keeps the settings in memory.
    std::optional<std::filesystem::path> storeFile = std::nullopt;
  };

  World();
  explicit World(Options options);

  engine::World& world() { return engine_.world(); }
  Engine& engine() { return engine_; }
  SceneManager& scenes() { return engine_.scenes(); }
  SettingsStore& store() { return engine_.store(); }
  Input& input() { return engine_.input(); }
  LogCapture& log() { return log_; }
  int64_t frame() const { return frame_; }

  void RunFrames(int count);
  void RunFor(double seconds);
  // Runs frames until `condition` holds; false when `timeoutSeconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);
  // Loads a scene and runs the frame that loads it; false when it did not load.
  bool LoadScene(const std::string& name, CodePlace asker = CodePlace::Caller());

  // Scripted input, played from the next frame on. Points are screen pixels from the bottom
  // left.
  void Tap(Vec2 point, int pointer = 0);
  void Drag(Vec2 from, Vec2 to, double seconds, int pointer = 0);
  void PointerDown(Vec2 point, int pointer = 0);
  void PointerMove(Vec2 point, int pointer = 0);
  void PointerUp(Vec2 point, int pointer = 0);
  void Key(int key, bool down);
  bool scriptDone() const { return script_.empty(); }

 private:
  void Schedule(int64_t frame, InputEvent event);

  LogCapture log_;
  Options options_;
  Engine engine_;
  int64_t frame_ = 0;
  std::deque<std::pair<int64_t, InputEvent>> script_;
};

}  // namespace engine::testing
