#pragma once

namespace engine {

class FakeAnalytics;
class FakeCloudGames;
class FakeDevice;
class FakeNotifications;
class FakeProblemReports;
class FakeRemoteConfig;
class FakeShareSheet;
class FakeUrlOpener;
class FakeVibration;
class World;

// Installs the recording fakes as the world's Services and keeps typed access to them, so a
// test can read what the game asked for: world.Service<ServiceFakes>().vibration().durations().
class ServiceFakes {
 public:
  // Returns the fakes already there; throws when the world has other services.
  static ServiceFakes& Install(World& world);

  FakeVibration& vibration() const { return *vibration_; }
  FakeUrlOpener& urlOpener() const { return *urlOpener_; }
  FakeShareSheet& shareSheet() const { return *shareSheet_; }
  FakeNotifications& notifications() const { return *notifications_; }
  FakeAnalytics& analytics() const { return *analytics_; }
  FakeRemoteConfig& remoteConfig() const { return *remoteConfig_; }
  FakeCloudGames& cloudGames() const { return *cloudGames_; }
  FakeProblemReports& problemReports() const { return *problemReports_; }
  FakeDevice& device() const { return *device_; }

 private:
  // Owned by the world's Services; alive as long as this is.
  FakeVibration* vibration_ = nullptr;
  FakeUrlOpener* urlOpener_ = nullptr;
  FakeShareSheet* shareSheet_ = nullptr;
  FakeNotifications* notifications_ = nullptr;
  FakeAnalytics* analytics_ = nullptr;
  FakeRemoteConfig* remoteConfig_ = nullptr;
  FakeCloudGames* cloudGames_ = nullptr;
  FakeProblemReports* problemReports_ = nullptr;
  FakeDevice* device_ = nullptr;
};

}  // namespace engine
