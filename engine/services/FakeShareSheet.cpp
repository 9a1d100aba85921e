/*
 * Records a share at once but reports its preset outcome through the main thread queue.
 */
#include "engine/services/FakeShareSheet.h"

#include "engine/services/MainThreadQueue.h"

namespace engine {

void FakeShareSheet::Share(const ShareRequest& request, Completion done) {
  requests_.push_back(request);
  // The outcome is copied here; a later SetOutcome leaves this share unchanged.
  queue_.Post([done = std::move(done), result = result_, target = target_] {
    if (done) done(result, target);
  });
}

void FakeShareSheet::SetOutcome(ShareResult result, std::string target) {
  result_ = result;
  target_ = std::move(target);
}

}  // namespace engine
