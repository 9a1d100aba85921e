/*
 * Drives the hint panel as a player does, with taps and elapsed frames in a loaded scene, and
 * checks the text, the clip, the fade, the pause broadcasts and the vibrations. The fixture
 * subscribes to the pause event, loads the scene and keeps a pointer to the controller it finds
 * there. Pause and language events are static, so the fixture has to let go of them before the
 * next test. The last two tests need no scene: they fill in a controller on an inactive object and
 * then activate it, so its start-up sees the finished fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"
#include "game/RegisterGameComponents.h"
#include "game/core/Vibration.h"
#include "game/hints/GameHintController.h"
#include "game/localization/LocalizationManager.h"
#include "tests/game/support/ControllerStandIn.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;
using com::Orblin::Verdanta::Core::GameHintController;
using Varnox::Localization::LocalizationManager;

constexpr const char* kEnglish = "Watch the hat with the letter, then tap that hat when they stop.";
constexpr const char* kArabic = "راقب القبعة التي تخفي الحرف، ثم اضغط عليها عندما تتوقف.";
// Where the prefab puts its buttons on the 1280×720 screen (y up).
constexpr engine::Vec2 kHintButton{84, 84};
// The close button sits at the card's top right corner (card 780 x 520, 30 below the middle).
constexpr engine::Vec2 kCloseButton{640 + 390 - 18, 360 - 30 + 260 - 18};

// The real prefab and hint table in a scene that names the hat memory game, under a stand-in
// controller whose pause broadcasts are recorded.
class GameHintControllerTest : public ::testing::Test {
 protected:
  // The pause handler is added before the scene loads, so a broadcast made during loading would
  // land in pauses as well. Two frames then run before the controller is looked up and a test body
  // starts.
  GameHintControllerTest() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
    GameController::OnGamePause.Add(this, &GameHintControllerTest::OnPause);
    EXPECT_TRUE(harness.LoadScene("HintStage"));
    standIn.emplace(harness.world());
    harness.RunFrames(2);
    hint = harness.world().Find("Canvas/Hint")->GetComponent<GameHintController>();
  }
  // OnGamePause keeps a pointer to this fixture and outlives it, so without Remove a later
  // broadcast would call into a destroyed object. Clear drops every listener of the language
  // event, not just those of this scene.
  ~GameHintControllerTest() override {
    GameController::OnGamePause.Remove(this, &GameHintControllerTest::OnPause);
    LocalizationManager::OnLocalizaionChanged.Clear();
    Vibration::Detach();
  }

  void OnPause(bool paused) { pauses.push_back(paused); }
  std::string text() const { return hint->hintText->text; }
  bool panelOpen() const { return hint->hintPanel->activeSelf(); }
  float panelAlpha() const { return hint->canvasGroup->alpha; }
  std::vector<int64_t> vibrations() {
    return harness.world().Service<engine::ServiceFakes>().vibration().durations();
  }
  // The frames after the tap let the button's handler and its effects show before the next check.
  // They also count towards any fade the tap began.
  void Press(engine::Vec2 where) {
    harness.Tap(where);
    harness.RunFrames(3);
  }

  engine::testing::World harness{{.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game/hints"}}};
  // Made after the scene loads, which would otherwise unload it.
  std::optional<quillora::test::ControllerStandIn> standIn;
  GameHintController* hint = nullptr;
  std::vector<bool> pauses;
};

TEST_F(GameHintControllerTest, TheSceneStartsWithItsGamesHintChosenAndThePanelClosed) {
  EXPECT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
  EXPECT_EQ(text(), kEnglish);
  EXPECT_EQ(hint->arabicString, kArabic);
  EXPECT_EQ(hint->videoPlayer->clip, "art/hints/hatmemory");
  EXPECT_FALSE(panelOpen());
  EXPECT_FALSE(hint->hintOpened);
}

TEST_F(GameHintControllerTest, OpeningPausesAndPlaysTheClipAndASecondOpenDoesNothing) {
  Press(kHintButton);
  ASSERT_TRUE(panelOpen());
  EXPECT_TRUE(hint->hintOpened);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(vibrations(), std::vector<int64_t>{45});
  // The hat clip's frames reach the panel's picture.
  const auto& picture = hint->videoPlayer->object().GetComponent<engine::Image>()->sprite.sprite;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->texture()->width(), 320);
  EXPECT_TRUE(hint->videoPlayer->isPlaying());

  // Called directly, so the request reaches the controller whatever the open panel covers. The
  // unchanged lists below mean it neither paused nor vibrated again.
  hint->OnHintButtonPressed();
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(vibrations(), std::vector<int64_t>{45});
}

TEST_F(GameHintControllerTest, TheTextFollowsALanguageSwitchWhileOpenAndUnknownCodesKeepIt) {
  Press(kHintButton);
  LocalizationManager::Instance->Switch("AR");
  EXPECT_EQ(text(), kArabic);
  // The code is stored as the current language although the text stays Arabic, so the two can
  // differ after an unknown code.
  hint->OnLanguageChanged("COP");
  EXPECT_EQ(text(), kArabic);
  EXPECT_EQ(hint->CurrentLocalizedLang, "COP");
  Press(kCloseButton);
  harness.RunFor(1.0);
  EXPECT_EQ(text(), kArabic);
  LocalizationManager::Instance->Switch("EN");
  EXPECT_EQ(text(), kEnglish);
}

// The game is paused (time scale 0) while the panel closes, so the fade must run on real time.
TEST_F(GameHintControllerTest, ClosingFadesOutOnRealTimeThenResumesAndASecondCloseDoesNothing) {
  Press(kHintButton);
  harness.world().clock().SetTimeScale(0);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(panelAlpha(), 1) << "the panel's own fade-in brought it up";
  Press(kCloseButton);
  // The state flips at the press, while the panel object stays active until the fade ends; the
  // checks below rely on that gap.
  EXPECT_FALSE(hint->hintOpened);
  harness.RunFor(0.25);
  EXPECT_NEAR(panelAlpha(), 0.5f, 0.06f);
  EXPECT_TRUE(panelOpen());
  hint->OnCloseButtonPressed();
  harness.RunFor(0.4);
  EXPECT_FALSE(panelOpen());
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(vibrations(), (std::vector<int64_t>{45, 45}));
}

TEST_F(GameHintControllerTest, ReopeningShowsTheSameHintAtFullStrength) {
  Press(kHintButton);
  Press(kCloseButton);
  harness.RunFor(1.0);
  // With the stored text, the table and the label all changed, choosing the hint again on opening
  // would show up in the checks below.
  hint->englishString.clear();
  hint->gameHintsData.gameHints.clear();
  hint->hintText->SetText("something else");
  Press(kHintButton);
  harness.RunFor(0.5);
  EXPECT_TRUE(panelOpen());
  EXPECT_FLOAT_EQ(panelAlpha(), 1);
  EXPECT_EQ(hint->videoPlayer->clip, "art/hints/hatmemory");
  EXPECT_EQ(text(), "something else") << "the hint is chosen once, at the start";
}

// Opening during the close fade must not leave the panel closing under an open state.
TEST_F(GameHintControllerTest, OpeningAgainDuringTheCloseFadeKeepsThePanelOpen) {
  Press(kHintButton);
  Press(kCloseButton);
  harness.RunFor(0.2);
  hint->OnHintButtonPressed();
  harness.RunFor(1.0);
  EXPECT_TRUE(hint->hintOpened);
  EXPECT_TRUE(panelOpen());
  EXPECT_FLOAT_EQ(panelAlpha(), 1);
  // Two pauses in a row: the resume comes only when a close fade finishes, and this one was cut
  // off by reopening.
  EXPECT_EQ(pauses, (std::vector<bool>{true, true}));
  Press(kCloseButton);
  harness.RunFor(1.0);
  EXPECT_FALSE(panelOpen());
  EXPECT_EQ(pauses.back(), false);
}

TEST(GameHintControllerAloneTest, AGameWithoutAnEntryShowsAnEmptyPanelWithoutAClip) {
  engine::testing::World harness;
  engine::Object& root = harness.world().CreateObject("Hint");
  root.SetActive(false);
  auto& hint = root.AddComponent<GameHintController>();
  // With no file named, the table set by hand on the next line is the one searched. It holds Car
  // only, so the lookup for Soccer finds nothing.
  hint.gameHintsDataFile.clear();
  hint.gameHintsData.gameHints = {{GameLevelName::Car, "", "Drive.", "قُد."}};
  hint.levelname = GameLevelName::Soccer;
  hint.hintText = &harness.world().CreateObject("Text").AddComponent<engine::TextLabel>();
  hint.videoPlayer = &harness.world().CreateObject("Video").AddComponent<engine::VideoPlayer>();
  root.SetActive(true);
  harness.RunFrames(2);
  EXPECT_TRUE(hint.hintText->text.empty());
  EXPECT_TRUE(hint.englishString.empty());
  EXPECT_TRUE(hint.videoPlayer->clip.empty());
  EXPECT_TRUE(harness.log().entries().empty());
}

// The hint table is an asset: a root given to the harness supplies it, and a table that no root
// has is reported naming the hint controller that asked.
TEST(GameHintControllerAloneTest, TheTableIsReadThroughTheAssetStore) {
  quillora::RegisterGameComponents();
  engine::TempFolder root;
  std::filesystem::create_directories(root.path() / "content");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a harness reads it.
  std::ofstream(root.path() / "content" / "test-hints.json")
      << R"({ "gameHints": [ { "gameLevelName": "Soccer", "videoClip": "",
                               "englishHint": "Kick.", "arabicHint": "اركل." } ] })";
  for (const char* file : {"content/test-hints.json", "content/none.json"}) {
    SCOPED_TRACE(file);
    engine::testing::World harness({.assetRoots = {root.path()}});
    engine::Object& object = harness.world().CreateObject("Hint");
    object.SetActive(false);
    auto& hint = object.AddComponent<GameHintController>();
    hint.gameHintsDataFile = file;
    hint.levelname = GameLevelName::Soccer;
    object.SetActive(true);
    harness.RunFrames(1);
    const bool found = std::string(file) == "content/test-hints.json";
    EXPECT_EQ(hint.englishString, found ? "Kick." : "");
    // Both passes count the same message: none for the file that exists, one for none.json. The
    // text stops before the searched place, since the temporary folder's path isn't fixed.
    EXPECT_EQ(harness.log().Count("Hint table \"content/none.json\" asked for by "
                                  "GameHintController on 'Hint': no content/none.json in "),
              found ? 0 : 1);
  }
}

}  // namespace
