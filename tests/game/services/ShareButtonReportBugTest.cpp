/*
 * Checks that the share and report buttons act only after the parental gate is passed, and what
 * they then send. Each test presses a button on the component, answers or closes the gate, and
 * reads the fakes for the share sheet, the problem reports and the address opener. Links and gate
 * template are set in the fixture, so a test changes just the one it is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeProblemReports.h"
#include "engine/services/FakeShareSheet.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/ServiceFakes.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/ShareButton_ReportBug.h"

namespace com::Orblin::Verdanta::Core {
namespace {

constexpr const char* kAndroid = "https://quillora.example/store/android";
constexpr const char* kIos = "https://quillora.example/store/ios";
constexpr const char* kReport = "https://quillora.example/report";

class ShareButtonReportBugTest : public ::testing::Test {
 protected:
  ShareButtonReportBugTest() {
    quillora::RegisterGameComponents();
    harness.store().SetString(Varnox::Localization::LocalizationManager::PrefsKey, "EN");
    buttons.androidLink = kAndroid;
    buttons.iosLink = kIos;
    buttons.reportBugLink = kReport;
    buttons.parentalGate = harness.scenes().Prefab("ParentalGate", "the test");
  }

  engine::ServiceFakes& fakes() { return harness.world().Service<engine::ServiceFakes>(); }
  // A failed ASSERT leaves this helper but not the test that called it, so the test's later checks
  // still run.
  void PassGate() {
    ParentalGate* gate = quillora::test::OpenGate(harness);
    ASSERT_NE(gate, nullptr);
    quillora::test::AnswerGate(*gate);
  }

  engine::testing::World harness;
  // Must stay below harness: members are initialised in order of declaration, and this one creates
  // its object in that world. It is ready before the constructor body fills in the links.
  ShareButton_ReportBug& buttons =
      harness.world().CreateObject("Map Buttons").AddComponent<ShareButton_ReportBug>();
};

TEST_F(ShareButtonReportBugTest, TheShareCarriesTheStoreLinkOfThePlatformAndItsResultIsLogged) {
  // Only the Android platform gets the Android link; Linux shows that other platforms fall back to
  // the iOS one.
  struct {
    const char* platform;
    const char* link;
  } cases[] = {{engine::Device::kAndroid, kAndroid}, {"iOS", kIos}, {"Linux", kIos}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.platform);
    fakes().device().SetPlatform(each.platform);
    buttons.OnShareButtonPressed();
    PassGate();
    const engine::ShareRequest& request = fakes().shareSheet().requests().back();
    EXPECT_EQ(request.subject, "Share Quillora");
    EXPECT_EQ(request.text, "Lets Play together ");
    EXPECT_EQ(request.url, each.link);
  }
  // The three shares above ran with the fake's own outcome, Shared with the app "test". This
  // changes it for one more share, so both results must appear in the log.
  fakes().shareSheet().SetOutcome(engine::ShareResult::Unknown, "");
  buttons.OnShareButtonPressed();
  PassGate();
  harness.RunFrames(1);
  EXPECT_TRUE(harness.log().ContainsInfo("Share result: Shared, selected app: test"));
  EXPECT_TRUE(harness.log().ContainsInfo("Share result: Unknown, selected app: "));
}

TEST_F(ShareButtonReportBugTest, NothingLeavesTheGameUntilAGrownUpAnswers) {
  buttons.OnShareButtonPressed();
  ParentalGate* gate = quillora::test::OpenGate(harness);
  ASSERT_NE(gate, nullptr);
  // A wrong answer leaves the gate open, so it still has to be closed.
  quillora::test::MisanswerGate(*gate);
  gate->Close();
  buttons.OnReportBugPressed();
  gate = quillora::test::OpenGate(harness);
  ASSERT_NE(gate, nullptr);
  gate->Close();
  harness.RunFrames(2);
  EXPECT_TRUE(fakes().shareSheet().requests().empty());
  EXPECT_TRUE(fakes().problemReports().requested().empty());

  // The same button works once the gate is answered, so the empty lists above are the gate's doing
  // and not that of a missing link.
  buttons.OnReportBugPressed();
  PassGate();
  EXPECT_EQ(fakes().problemReports().requested(), std::vector<std::string>{kReport});
}

TEST_F(ShareButtonReportBugTest, ALinkOutsideTheAllowListIsNeitherSharedNorOpened) {
  buttons.iosLink = "javascript:alert(1)";
  buttons.OnShareButtonPressed();
  PassGate();
  ASSERT_EQ(fakes().shareSheet().requests().size(), 1u);
  // A refused link does not stop the share: the text still goes out, with an empty address.
  EXPECT_EQ(fakes().shareSheet().requests()[0].url, "");
  EXPECT_EQ(fakes().shareSheet().requests()[0].text, "Lets Play together ");
  EXPECT_TRUE(harness.log().ContainsError("the store link \"javascript:alert(1)\""));
  EXPECT_TRUE(fakes().urlOpener().opened().empty());
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
