/*
 * Answers fetches from a preset response, delivered through the main thread queue.
 */
#include "engine/services/FakeRemoteConfig.h"

#include "engine/services/MainThreadQueue.h"

namespace engine {

void FakeRemoteConfig::Fetch(Completion done) {
  ++fetchCount_;
  // Values and origin are copied now, so a later SetResponse affects only later fetches.
  queue_.Post([this, done = std::move(done), values = response_, origin = origin_] {
    values_ = values;
    if (done) done(origin);
  });
}

void FakeRemoteConfig::SetResponse(Values values, ConfigOrigin origin) {
  response_ = std::move(values);
  origin_ = origin;
}

}  // namespace engine
