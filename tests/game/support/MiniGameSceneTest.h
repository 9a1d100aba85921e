#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ContentLoader.h"
#include "game/core/Vibration.h"
#include "game/kit/WordProgressManager.h"

namespace quillora::test {

// One mini-game scene loaded next to a controller stand-in that holds the real content, for a
// level of the content or a word made up for the test.
class MiniGameSceneTest : public ::testing::Test {
 protected:
  using GameController = ControllerStandIn::GameController;

  MiniGameSceneTest(std::string key, std::string scene, uint64_t seed = 1)
      : harness(Seeded(seed)), scene_(std::move(scene)) {
    RegisterGameComponents();
    auto loaded = com::Orblin::Verdanta::Core::ContentLoader::Load(QUILLORA_SOURCE_DIR
                                                                   "/assets/content/coptic.json");
    if (loaded.database) standIn.controller().copticDatabase = std::move(*loaded.database);
    standIn.controller().miniGames.Insert(key, {scene_});
    standIn.controller().currentKeyMiniGame = key;
    Vibration::Attach(harness.world());
  }
  ~MiniGameSceneTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  static engine::testing::World::Options Seeded(uint64_t seed) {
    engine::testing::World::Options options;
    options.seed = seed;
    return options;
  }

  // The content's level at `number` (from 1) is the one played.
  std::string UseLevel(int number) {
    const auto& level = standIn.controller().copticDatabase.levels.at(number - 1);
    standIn.controller().currentKeyCopticLevel = level.key;
    return level.value.copticWord.GetLocalizedText("COP");
  }

  // A level of the test's own whose word is `word`.
  void UseWord(const std::string& word) {
    com::Orblin::Verdanta::Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
    standIn.controller().currentKeyCopticLevel = "level_test";
  }

  // Loads the scene next to the stand-in's, as the controller loads its stages.
  void Load() {
    auto loading = harness.scenes().LoadSceneAsync(scene_, engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded()) << scene_;
  }

  // Loads the scene for the content's level `levelKey`.
  void PlayLevel(const std::string& levelKey) {
    ASSERT_TRUE(standIn.controller().copticDatabase.levels.Find(levelKey)) << levelKey;
    standIn.controller().currentKeyCopticLevel = levelKey;
    Load();
  }
  // Loads the scene for a level of the test's own whose word is `word`.
  void PlayWord(const std::string& word) {
    UseWord(word);
    Load();
  }

  bool Unloaded() { return harness.scenes().GetSceneByName(scene_) == nullptr; }
  bool Completed() const { return standIn.controller().currentStageCompleted; }
  int Stars() const { return standIn.controller().currentMiniGameStars; }
  void Pause(bool pause) const { standIn.controller().CallGamePauseState(pause); }
  double TimeScale() { return harness.world().clock().timeScale(); }
  static std::vector<int> Collected() { return WordProgressManager::instance->removed; }
  // How many times the clip was played.
  long Plays(const std::string& clip) {
    const auto& plays = harness.world().Service<engine::AudioSystem>().plays();
    return std::count_if(plays.begin(), plays.end(),
                         [&](const auto& play) { return play.clip == clip; });
  }
  std::vector<int64_t> Vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }

  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};

 private:
  std::string scene_;
};

}  // namespace quillora::test
