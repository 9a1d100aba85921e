#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControllerStandIn.h"
#include "RopeDriver.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Vibration.h"
#include "game/kit/WordProgressManager.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

using quillora::test::ControllerStandIn;
using quillora::test::RopeDriver;
using GameController = ControllerStandIn::GameController;

struct Letter {
  const char* key;
  const char* coptic;
};
constexpr Letter kLetters[] = {{"letter_exi_small", "ⲝ"},   {"letter_he_small", "ⲩ"},
                               {"letter_laula_small", "ⲗ"}, {"letter_o_small", "ⲟ"},
                               {"letter_ni_small", "ⲛ"},    {"letter_shai_small", "ϣ"},
                               {"letter_hita_small", "ⲏ"},  {"letter_yota_small", "ⲓ"}};

// The real scene, played for a hand-made level of a controller stand-in.
class RopeGameTest : public ::testing::Test {
 protected:
  RopeGameTest() {
    quillora::RegisterGameComponents();
    for (const Letter& letter : kLetters)
      standIn.AddLetter(letter.key, letter.coptic,
                        std::string("voices/cop/") + letter.key + ".ogg");
    GameController& controller = standIn.controller();
    controller.miniGames.Insert("minigame_rope", {"Rope"});
    controller.currentKeyMiniGame = "minigame_rope";
    Vibration::Attach(harness.world());
  }
  ~RopeGameTest() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  // Loads the scene, next to the stand-in's, for a level whose word is `word`.
  void Play(const std::string& word) {
    Core::CopticLevel level;
    level.copticWord.locals.Insert("COP", {word, "", ""});
    standIn.controller().copticDatabase.levels.Insert("level_test", std::move(level));
    standIn.controller().currentKeyCopticLevel = "level_test";
    auto loading = harness.scenes().LoadSceneAsync("Rope", engine::LoadSceneMode::Additive);
    harness.RunFrames(2);
    ASSERT_TRUE(loading.succeeded());
    ASSERT_TRUE(RopeDriver::Manager::instance);
  }

  static RopeDriver::Manager& manager() { return RopeDriver::manager(); }
  static std::vector<int> collected() { return WordProgressManager::instance->removed; }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }
  int Gulps() {
    return harness.world().Service<engine::AudioSystem>().PlayCount("sounds/gulp.ogg");
  }
  bool Quit() const { return standIn.controller().currentStageCompleted; }

  engine::testing::World harness;
  ControllerStandIn standIn{harness.world()};
  RopeDriver driver{harness};
};

// --- The win --------------------------------------------------------------------------------

struct WordCase {
  const char* name;
  const char* word;
};

class RopeWordTest : public RopeGameTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(RopeWordTest, EveryLetterFedToTheDuckCompletesTheWordAndQuitsOnce) {
  Play(GetParam().word);
  const size_t letters = manager().keys.size();
  ASSERT_TRUE(driver.PlayWord());
  EXPECT_EQ(collected().size(), letters);
  EXPECT_EQ(Gulps(), static_cast<int>(letters)) << "the duck ate each";
  const std::vector<int64_t> buzzes = vibrations();
  EXPECT_EQ(std::count(buzzes.begin(), buzzes.end(), 100), 1) << "one win";
  EXPECT_EQ(harness.world().Find("dashedLine"), nullptr) << "the hints went with the first";
  EXPECT_EQ(harness.world().Find("hand"), nullptr);
  ASSERT_TRUE(harness.RunUntil([&] { return Quit(); }, 3));
  EXPECT_EQ(standIn.controller().currentMiniGameStars, 3);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Words, RopeWordTest,
                         ::testing::Values(WordCase{"Wood", "ⲝⲩⲗⲟⲛ"}, WordCase{"Tree", "ϣϣⲏⲛ"},
                                           WordCase{"OneLetter", "ⲓ"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Faults mended ---------------------------------------------------------------------------

TEST_F(RopeGameTest, ALetterEatenAfterTheWinIsPraisedAndWinsNothingMore) {
  Play("ⲓⲓ");
  // The first ⲓ eaten, its chain comes back with the other: two copies for one still needed.
  ASSERT_TRUE(driver.FeedOne());
  ASSERT_TRUE(harness.RunUntil([] { return RopeDriver::Still(0) && RopeDriver::Still(1); }, 10));
  ASSERT_TRUE(driver.FeedOne());
  ASSERT_TRUE(manager().won());
  const int other = RopeDriver::Letter(0) ? 0 : 1;
  ASSERT_NE(RopeDriver::Letter(other), nullptr);
  const engine::Ref<engine::Object> copy = RopeDriver::Letter(other);
  driver.Cut(other);
  ASSERT_TRUE(harness.RunUntil([&] { return !copy; }, 3));
  EXPECT_FALSE(Quit()) << "within the celebration";
  EXPECT_EQ(Gulps(), 3);
  EXPECT_EQ(vibrations(), (std::vector<int64_t>{35, 35, 100, 35})) << "one win, then praise";
  EXPECT_EQ(RopeDriver::Letter(other), nullptr) << "nothing left to hang";
  ASSERT_TRUE(harness.RunUntil([&] { return Quit(); }, 3));
}

// --- Pause ----------------------------------------------------------------------------------

TEST_F(RopeGameTest, APauseHoldsAFallingLetterInTheAirAndCutsNothing) {
  Play("ⲝⲩⲗⲟⲛ");
  ASSERT_TRUE(harness.RunUntil([] { return RopeDriver::Still(0) && RopeDriver::Still(1); }, 10));
  const engine::Ref<engine::Object> falling = RopeDriver::Letter(0);
  driver.Cut(0);
  harness.RunFor(0.15);
  standIn.controller().CallGamePauseState(true);
  const engine::Vec3 held = falling->transform().position();
  const engine::Vec2 other = driver.FirstLink(1);
  harness.Tap(other);
  harness.RunFor(1);
  EXPECT_EQ(falling->transform().position(), held);
  EXPECT_TRUE(RopeDriver::Letter(1)) << "no cut while paused";
  standIn.controller().CallGamePauseState(false);
  ASSERT_TRUE(harness.RunUntil([&] { return !falling; }, 3));
  EXPECT_EQ(collected().size(), 1u);
  EXPECT_TRUE(RopeDriver::Letter(1)) << "the other chain still holds its letter";
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel
