/*
 * Assembles the set of services a world uses and registers it once. InstallDesktop builds the
 * desktop implementations around the world's queue and settings store, then passes them through
 * Install, where the constructor refuses an incomplete set. The first install wins: later calls
 * return the existing Services.
 */
#include "engine/services/Services.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopCloudGames.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopProblemReports.h"
#include "engine/services/DesktopRemoteConfig.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/DesktopVibration.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/store/SettingsStore.h"

namespace engine {

Services::Services(Parts parts) : parts_(std::move(parts)) {
  // The check reads parts_ because the parameter has already been moved from.
  if (!parts_.vibration || !parts_.urlOpener || !parts_.shareSheet || !parts_.notifications ||
      !parts_.analytics || !parts_.remoteConfig || !parts_.cloudGames || !parts_.problemReports ||
      !parts_.device)
    throw std::invalid_argument("Services: every service needs an implementation");
}

Services& Services::Install(World& world, Parts parts) {
  if (Services* existing = world.FindService<Services>()) return *existing;
  MainThreadQueue::Install(world);
  // A missing part throws here, before SetService, so the world never holds an incomplete set.
  auto services = std::make_shared<Services>(std::move(parts));
  Services& result = *services;
  world.SetService(std::move(services));
  return result;
}

Services& Services::InstallDesktop(World& world, const DesktopOptions& options) {
  if (Services* existing = world.FindService<Services>()) return *existing;
  MainThreadQueue& queue = MainThreadQueue::Install(world);
  SettingsStore& store = world.Service<SettingsStore>();
  const std::filesystem::path dataFolder =
      options.dataFolder.empty() ? store.file().parent_path() : options.dataFolder;

  Parts parts;
  parts.vibration = std::make_unique<DesktopVibration>();
  auto opener = std::make_unique<DesktopUrlOpener>();
  // The problem reports borrow the opener, so the reference is taken before ownership moves;
  // moving the unique_ptr leaves the object's address unchanged.
  parts.problemReports = std::make_unique<DesktopProblemReports>(*opener);
  parts.urlOpener = std::move(opener);
  parts.shareSheet = std::make_unique<DesktopShareSheet>(queue);
  parts.notifications = std::make_unique<DesktopNotifications>(store);
  // An empty folder has to give an empty path, which keeps events in the log only; joining it
  // would give the relative path analytics.jsonl, a file in the working directory.
  parts.analytics = std::make_unique<DesktopAnalytics>(
      dataFolder.empty() ? std::filesystem::path() : dataFolder / DesktopAnalytics::kFileName);
  parts.remoteConfig =
      std::make_unique<DesktopRemoteConfig>(store, queue, options.remoteConfigSource);
  parts.cloudGames = std::make_unique<DesktopCloudGames>(store);
  parts.device = std::make_unique<DesktopDevice>();
  return Install(world, std::move(parts));
}

}  // namespace engine
