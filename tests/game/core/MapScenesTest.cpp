/*
 * Loads the game's Start and Main scenes from the harness's default folders and checks that they
 * come up without errors and in the right first state. The last test follows the way from Start to
 * Main, where repeated calls must cause a single scene switch. The scenes' components use static
 * instances, events and the vibration hook, so the fixture cleans those up between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/GotoMap.h"
#include "game/core/LevelButtonController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Varnox::Localization::LocalizationManager;

class MapScenesTest : public ::testing::Test {
 protected:
  MapScenesTest() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  // The two events are static and outlive the world. Listeners left in them would refer to
  // destroyed objects when a later test raises the event.
  ~MapScenesTest() override {
    LocalizationManager::OnLocalizaionChanged.Clear();
    GameController::OnGamePause.Clear();
    Vibration::Detach();
  }

  engine::FakeVibration& vibration() {
    return harness.world().Service<engine::ServiceFakes>().vibration();
  }

  engine::testing::World harness;
};

TEST_F(MapScenesTest, EveryScenesLoadsCleanly) {
  for (const char* name : {"Start", "Main"}) {
    SCOPED_TRACE(name);
    // Both scenes use one log, so errors from Start would otherwise be counted against Main too.
    harness.log().Clear();
    ASSERT_TRUE(harness.LoadScene(name));
    harness.RunFrames(3);
    EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  }
}

TEST_F(MapScenesTest, TheMapOpensOnTheFirstLevel) {
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFrames(3);
  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  // Stops here if the count is wrong, since the code below reads buttons[0].
  ASSERT_EQ(controller->levelButtonControllers.size(), 32u);
  const auto& buttons = controller->levelButtonControllers;
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(buttons[i]);
    EXPECT_EQ(buttons[i]->levelNumberText->text, std::to_string(i + 1));
    EXPECT_FALSE(buttons[i]->imageThumbnail->sprite.name.empty()) << "every level has a picture";
    // With nothing played yet, just the first level can be tapped.
    EXPECT_EQ(buttons[i]->GetComponent<engine::Button>()->interactable, i == 0);
  }
  ASSERT_TRUE(controller->avatarImageHolder);
  EXPECT_EQ(controller->avatarImageHolder->transform().parent(), &buttons[0]->transform());
  EXPECT_FALSE(controller->blocker->enabled()) << "the map takes touches after start-up";
  ASSERT_TRUE(GameStageUIHolder::instance);
  // Looks at the parents as well, so the button may be hidden by itself or by something above it.
  EXPECT_FALSE(GameStageUIHolder::instance->skipButton->activeInHierarchy());
}

TEST_F(MapScenesTest, LoadMapTwiceVibratesOnceAndLoadsOnce) {
  ASSERT_TRUE(harness.LoadScene("Start"));
  harness.RunFrames(1);
  GotoMap* start = harness.world().FindObjectOfType<GotoMap>();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->fadeImage);
  EXPECT_FALSE(start->fadeImage->activeSelf());
  int mainLoads = 0;
  auto& scenes = harness.world().Service<engine::SceneManager>();
  // Its value is unused; its address identifies the listener when it is added and removed.
  const int key = 0;
  scenes.sceneLoaded.Add(&key, [&mainLoads](engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.name() == "Main") ++mainLoads;
  });

  start->LoadMap();
  start->LoadMap();
  harness.RunFor(0.4);
  EXPECT_TRUE(start->fadeImage->activeSelf()) << "the fade shows before the switch";
  // A third call while the fade is running must be ignored like the second. After the next wait
  // the Start scene has been unloaded, so start must not be used any more.
  start->LoadMap();
  harness.RunFor(1.5);
  // The listener refers to a local variable, while the scene manager lives on in the fixture after
  // this function returns.
  scenes.sceneLoaded.Remove(&key);

  EXPECT_EQ(vibration().durations(), std::vector<int64_t>{50});
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(harness.world().FindObjectOfType<GotoMap>(), nullptr) << "the start scene is gone";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
