/*
 * Plays the real "Main" scene by tapping screen points and checks that sharing, reporting and the
 * store link each wait for the parental gate. A tap opens the gate, the answer is typed on its
 * number pad, and only then may the matching fake service hold a request. The settings a test
 * needs are stored before the scene loads, because the scene reads them as it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScene.h"
#include "ServicesTestSupport.h"
#include "engine/core/World.h"
#include "engine/services/FakeNotifications.h"
#include "engine/services/FakeProblemReports.h"
#include "engine/services/FakeRemoteConfig.h"
#include "engine/services/FakeShareSheet.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/localization/LocalizationManager.h"

namespace {

// Screen points (from the bottom left) of the real "Main" scene at 1280x720.
constexpr engine::Vec2 kShareButton{1280 - 338, 74};
// Counted from the right edge: 1280 - 218 puts the button at x = 942 + 120 = 1062, to the right of
// the share button.
constexpr engine::Vec2 kReportButton{1280 - 218, 74};
constexpr engine::Vec2 kUpdateButton{790, 240};

// The gate's number pad: 1 to 5 on the upper row, 6 to 9 and 0 below.
engine::Vec2 DigitKey(int digit) {
  // Zero takes the last of ten slots. For example, 7 is slot 6, so column 1 of the lower row at
  // (520, 188), and 0 is slot 9 at (880, 188). The row relies on integer division.
  const int slot = digit == 0 ? 9 : digit - 1;
  return {400.0f + 120.0f * static_cast<float>(slot % 5), 300.0f - 112.0f * (slot / 5)};
}

class MainSceneServicesTest : public ::testing::Test {
 protected:
  MainSceneServicesTest() {
    quillora::RegisterGameComponents();
    harness.store().SetString(Varnox::Localization::LocalizationManager::PrefsKey, "EN");
    // Together with the stored language this leaves the map ready to tap.
    quillora::test::SkipFirstLaunch(harness.store());
  }
  ~MainSceneServicesTest() override {
    com::Orblin::Verdanta::Core::GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  engine::ServiceFakes& fakes() { return harness.world().Service<engine::ServiceFakes>(); }
  void Tap(engine::Vec2 where) {
    harness.Tap(where);
    // Gives the tap time to take effect before the caller looks at the result.
    harness.RunFrames(3);
  }
  // Answers the gate on screen with the number pad, as a grown-up would.
  void AnswerOnScreen() {
    ParentalGate* gate = quillora::test::OpenGate(harness);
    // A failed assertion leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(gate, nullptr) << "no gate on screen";
    harness.RunFrames(30);  // it has popped in
    // The answer is turned into text once, before the first tap, so the gate may close on the last
    // digit without being read again.
    for (char digit : std::to_string(gate->answer())) Tap(DigitKey(digit - '0'));
  }

  engine::testing::World harness;
};

TEST_F(MainSceneServicesTest, TheMapsShareAndReportButtonsLeaveTheGameOnlyAfterTheGate) {
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFrames(60);
  EXPECT_TRUE(fakes().problemReports().configured());
  EXPECT_EQ(fakes().notifications().Scheduled().size(), 1u);

  Tap(kShareButton);
  // The tap alone must have sent nothing; the request may appear only after the answer.
  EXPECT_TRUE(fakes().shareSheet().requests().empty());
  AnswerOnScreen();
  ASSERT_EQ(fakes().shareSheet().requests().size(), 1u);
  EXPECT_EQ(fakes().shareSheet().requests()[0].url, "https://quillora.example/store/ios")
      << "this is not Android";

  Tap(kReportButton);
  EXPECT_TRUE(fakes().problemReports().requested().empty());
  AnswerOnScreen();
  EXPECT_EQ(fakes().problemReports().requested(),
            std::vector<std::string>{"https://quillora.example/report"});
}

TEST_F(MainSceneServicesTest, ANewerPublishedVersionOffersTheStoreInMain) {
  // Published before loading, since the version check runs during the scene's first frames; 99.0
  // makes the published version the newer one.
  fakes().remoteConfig().SetResponse({{"android_Version", "99.0"}}, engine::ConfigOrigin::Remote);
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFrames(60);
  ASSERT_NE(harness.world().Find("New Version Panel"), nullptr);
  Tap(kUpdateButton);
  AnswerOnScreen();
  EXPECT_EQ(fakes().urlOpener().opened(),
            std::vector<std::string>{"https://quillora.example/store/android"});
  // The panel is looked for by name only after a frame has passed since it closed.
  harness.RunFrames(1);
  EXPECT_EQ(harness.world().Find("New Version Panel"), nullptr);
  EXPECT_FALSE(harness.log().ContainsError(""));
}

}  // namespace
