#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ControllerStandIn.h"
#include "engine/core/World.h"
#include "engine/runtime/AssetFolders.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ContentLoader.h"
#include "game/core/Vibration.h"

namespace quillora::test {

// One mini-game scene played for a level of the real content (or a hand-made word) by a
// controller stand-in, as the controller loads a stage: additively, next to it.
class MiniGameStage : public ::testing::Test {
 protected:
  using GameController = ControllerStandIn::GameController;

  MiniGameStage(std::string scene, const std::string& key, uint64_t seed = 1)
      : harness(Seeded(seed)), scene_(std::move(scene)) {
    RegisterGameComponents();
    GameController& controller = standIn.controller();
    if (const auto file =
            harness.world().Service<engine::AssetFolders>().Find("content/coptic.json")) {
      auto loaded = com::Orblin::Verdanta::Core::ContentLoader::Load(*file);
      if (loaded.database) controller.copticDatabase = std::move(*loaded.database);
    }
    controller.miniGames.Insert(key, {scene_});
    controller.currentKeyMiniGame = key;
    Vibration::Attach(harness.world());
  }
  // OnGamePause is static and outlives the test, so its handlers are cleared here. This body runs
  // before harness is destroyed, so Vibration is detached while the world still exists.
  ~MiniGameStage() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  static engine::testing::World::Options Seeded(uint64_t seed) {
    engine::testing::World::Options options;
    options.seed = seed;
    return options;
  }

  GameController& controller() { return standIn.controller(); }

  // The scene for the content's level `levelKey`, with its word and letters.
  void PlayLevel(const std::string& levelKey) {
    // A failed ASSERT_TRUE leaves only this method: the scene is not loaded, but the calling test
    // runs on.
    ASSERT_TRUE(controller().copticDatabase.levels.Find(levelKey)) << levelKey;
    controller().currentKeyCopticLevel = levelKey;
    Load();
  }
  // The scene for a hand-made level whose word is `word`.
  void PlayWord(const std::string& word) {
    com::Orblin::Verdanta::Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    controller().copticDatabase.levels.Insert("level_test", std::move(level));
    PlayLevel("level_test");
  }
  void Load() {
    auto loading = harness.scenes().LoadSceneAsync(scene_, engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded()) << scene_;
  }

  bool loaded() { return harness.scenes().GetSceneByName(scene_) != nullptr; }
  bool completed() { return controller().currentStageCompleted; }
  double timeScale() { return harness.world().clock().timeScale(); }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  engine::testing::World harness;
  // Must stay declared after harness, whose world it is built from; it is also destroyed first.
  ControllerStandIn standIn{harness.world()};

 private:
  std::string scene_;
};

}  // namespace quillora::test
