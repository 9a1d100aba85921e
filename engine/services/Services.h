#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/Analytics.h"
#include "engine/services/CloudGames.h"
#include "engine/services/Device.h"
#include "engine/services/Notifications.h"
#include "engine/services/ProblemReports.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibration.h"

namespace engine {

class World;

// The one place game code reaches the platform's services: world.Service<Services>().
// Every service runs on the main thread; completions of outside work come back through the
// world's MainThreadQueue at the start of a later frame.
class Services {
 public:
  struct Parts {
    std::unique_ptr<Vibration> vibration;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CloudGames> cloudGames;
    std::unique_ptr<ProblemReports> problemReports;
    std::unique_ptr<Device> device;
  };

  struct DesktopOptions {
    // Where the analytics file goes; empty means the settings store's folder, and no file at
    // all for a store that lives in memory.
    std::filesystem::path dataFolder;
    // The remote configuration file; empty means the one named in the settings store.
    std::filesystem::path remoteConfigSource;
  };

  // Every part must be given. A world that has its services keeps them (the parts go unused).
  static Services& Install(World& world, Parts parts);
  // The desktop implementations, on the world's settings store (or the services already there).
  static Services& InstallDesktop(World& world, const DesktopOptions& options = {});

  explicit Services(Parts parts);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Vibration& vibration() const { return *parts_.vibration; }
  UrlOpener& urlOpener() const { return *parts_.urlOpener; }
  ShareSheet& shareSheet() const { return *parts_.shareSheet; }
  Notifications& notifications() const { return *parts_.notifications; }
  Analytics& analytics() const { return *parts_.analytics; }
  RemoteConfig& remoteConfig() const { return *parts_.remoteConfig; }
  CloudGames& cloudGames() const { return *parts_.cloudGames; }
  ProblemReports& problemReports() const { return *parts_.problemReports; }
  Device& device() const { return *parts_.device; }

 private:
  Parts parts_;
};

}  // namespace engine
