/*
 * Checks the one place through which game code reaches platform services, with fakes behind it and
 * with the desktop versions. Under the fakes, a test acts through the general interfaces and then
 * reads the fake to see what arrived, or sets up the fake and reads the interface. Completions and
 * posted work go through a queue that runs once a frame, so results are checked only after a frame
 * has been run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeRemoteConfig.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(ServicesTest, GameCodeReachesTheFakesThroughOnePlace) {
  testing::World harness;
  ServiceFakes& fakes = ServiceFakes::Install(harness.world());
  Services& services = harness.world().Service<Services>();
  for (int64_t ms : {50, 50, 100}) services.vibration().Vibrate(ms);
  services.analytics().Progression(ProgressionStatus::Fail, "level 3");
  EXPECT_EQ(fakes.vibration().durations(), (std::vector<int64_t>{50, 50, 100}));
  EXPECT_EQ(fakes.analytics().events(),
            (std::vector<FakeAnalytics::Event>{{"progression", "fail", "level 3"}}));
  // The fakes are a service of the world themselves, so code without this reference can find the
  // same object.
  EXPECT_EQ(&harness.world().Service<ServiceFakes>(), &fakes);
}

TEST(ServicesTest, CompletionsRunOnTheNextFrame) {
  testing::World harness;
  ServiceFakes& fakes = ServiceFakes::Install(harness.world());
  // The answer has to be in place before the fetch, which hands it over on the next frame.
  fakes.remoteConfig().SetResponse({{"android_Version", "1.4"}}, ConfigOrigin::Remote);
  RemoteConfig& config = harness.world().Service<Services>().remoteConfig();
  std::vector<std::string> seen;
  // The callback runs later and holds references, so both the list and the config must live until
  // the frame has run.
  config.Fetch([&](ConfigOrigin origin) {
    seen.push_back(std::string(ToString(origin)) + " " + config.GetString("android_Version"));
  });
  EXPECT_TRUE(seen.empty());
  harness.RunFrames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"Remote 1.4"});
  EXPECT_EQ(fakes.remoteConfig().fetchCount(), 1);
}

TEST(ServicesTest, ACompletionThatThrowsIsLoggedAndTheOthersStillRun) {
  testing::World harness;
  MainThreadQueue& queue = MainThreadQueue::Install(harness.world());
  EXPECT_EQ(&MainThreadQueue::Install(harness.world()), &queue) << "installed once";
  std::vector<int> ran;
  // Posted first on purpose: the second item proves that the queue goes on after an exception.
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] {
    ran.push_back(1);
    // If work posted during a drain ran in the same drain, an item that posts itself again would
    // never let the frame end.
    queue.Post([&] { ran.push_back(2); });
  });
  harness.RunFrames(1);
  EXPECT_EQ(ran, std::vector<int>{1}) << "work posted while draining waits a frame";
  EXPECT_TRUE(harness.log().ContainsError("boom"));
  harness.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// On a bare world: the harness comes with the fakes.
TEST(ServicesTest, DesktopServicesInstallOnAnInMemoryStore) {
  // Made before the world, so it captures from the start and is still there while the world is
  // torn down.
  LogCapture log;
  World world;
  // The store is registered before the desktop services are installed, and being in memory it
  // leaves no settings file behind.
  world.SetService(std::shared_ptr<SettingsStore>(SettingsStore::InMemory()));
  Services& services = Services::InstallDesktop(world);
  services.vibration().Vibrate(50);
  EXPECT_TRUE(log.Contains("Vibrate 50 ms", LogLevel::Debug));
  services.analytics().Initialize();
  services.analytics().Progression(ProgressionStatus::Start, "level 1");
  EXPECT_FALSE(log.ContainsError("")) << "no data folder means no file, not an error";
  EXPECT_TRUE(services.cloudGames().signedIn());
  // A script address is refused with false and is not passed on to be opened.
  EXPECT_FALSE(services.urlOpener().Open("javascript:alert(1)"));
  EXPECT_FALSE(services.device().platform().empty());
  EXPECT_FALSE(services.device().IsAndroid());
  // Finding no other character means the version consists of digits and dots only.
  EXPECT_EQ(services.device().buildVersion().find_first_not_of("0123456789."), std::string::npos)
      << services.device().buildVersion();
  // Fakes reached through these services would point at parts that were never made.
  EXPECT_THROW(ServiceFakes::Install(world), std::logic_error);
}

TEST(ServicesTest, TheFakeDeviceIsWhatTheTestSetsUp) {
  testing::World harness;
  ServiceFakes& fakes = ServiceFakes::Install(harness.world());
  // Taken before the fake is changed, so the checks below show that later changes reach a
  // reference already held.
  Device& device = harness.world().Service<Services>().device();
  EXPECT_FALSE(device.IsAndroid());
  fakes.device().SetPlatform(Device::kAndroid);
  fakes.device().SetBuildVersion("1.3");
  // Days since the epoch plus twelve hours, so the time is a fixed noon in UTC whatever the clock
  // or time zone of the machine.
  const auto noon = std::chrono::sys_days{std::chrono::March / 2 / 2026} + std::chrono::hours(12);
  fakes.device().SetNow(noon);
  EXPECT_TRUE(device.IsAndroid());
  EXPECT_EQ(device.buildVersion(), "1.3");
  EXPECT_EQ(device.Now(), noon);
}

TEST(ServicesTest, EveryServiceNeedsAnImplementation) {
  // Parts left empty are refused when the object is built, so a gap shows at once and not at the
  // first call that needs the service.
  EXPECT_THROW(Services(Services::Parts{}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
