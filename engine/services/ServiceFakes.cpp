/*
 * Builds one fake per service, hands ownership of them to the world's Services, and registers a
 * ServiceFakes object that keeps typed pointers to the same fakes. A test and the game therefore
 * reach the same instances. Installing again returns the first set.
 */
#include "engine/services/ServiceFakes.h"

#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeCloudGames.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/FakeNotifications.h"
#include "engine/services/FakeProblemReports.h"
#include "engine/services/FakeRemoteConfig.h"
#include "engine/services/FakeShareSheet.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Keeps a typed pointer to the fake before ownership moves into the parts.
template <class Fake, class... Args>
std::unique_ptr<Fake> Make(Fake*& keep, Args&... args) {
  // The arguments stay lvalues, so a fake that takes the queue by reference gets the world's queue
  // itself.
  auto fake = std::make_unique<Fake>(args...);
  keep = fake.get();
  return fake;
}

}  // namespace

ServiceFakes& ServiceFakes::Install(World& world) {
  if (ServiceFakes* existing = world.FindService<ServiceFakes>()) return *existing;
  // The fakes are reached through the Services they make, so they cannot join others.
  if (world.FindService<Services>())
    throw std::logic_error("ServiceFakes: the world already has services that are not fakes");
  MainThreadQueue& queue = MainThreadQueue::Install(world);
  auto fakes = std::make_shared<ServiceFakes>();
  Services::Parts parts;
  parts.vibration = Make(fakes->vibration_);
  parts.urlOpener = Make(fakes->urlOpener_);
  parts.shareSheet = Make(fakes->shareSheet_, queue);
  parts.notifications = Make(fakes->notifications_);
  parts.analytics = Make(fakes->analytics_);
  parts.remoteConfig = Make(fakes->remoteConfig_, queue);
  parts.cloudGames = Make(fakes->cloudGames_);
  parts.problemReports = Make(fakes->problemReports_);
  parts.device = Make(fakes->device_);
  // Services::Install would drop these parts, leaving the kept pointers dangling, if the world
  // already had services; the check above rules that out.
  Services::Install(world, std::move(parts));
  // Taken before the move empties the pointer; the object itself stays where it is.
  ServiceFakes& result = *fakes;
  world.SetService(std::move(fakes));
  return result;
}

}  // namespace engine
