#pragma once

#include "engine/services/RemoteConfig.h"

namespace engine {

class MainThreadQueue;

// Completes every fetch, a frame later, with the values and origin a test chose (none and
// Default until told).
class FakeRemoteConfig : public RemoteConfig {
 public:
  explicit FakeRemoteConfig(MainThreadQueue& queue) : queue_(queue) {}

  void Fetch(Completion done) override;

  // Takes effect at the next fetch's completion, as fetched values do.
  void SetResponse(Values values, ConfigOrigin origin);
  int fetchCount() const { return fetchCount_; }

 private:
  MainThreadQueue& queue_;
  Values response_;
  ConfigOrigin origin_ = ConfigOrigin::Default;
  int fetchCount_ = 0;
};

}  // namespace engine
