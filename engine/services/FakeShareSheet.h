#pragma once

#include <string>
#include <vector>

#include "engine/services/ShareSheet.h"

namespace engine {

class MainThreadQueue;

// Records every share request and completes it, a frame later like a real sheet, with the
// result and target a test chose.
class FakeShareSheet : public ShareSheet {
 public:
  explicit FakeShareSheet(MainThreadQueue& queue) : queue_(queue) {}

  void Share(const ShareRequest& request, Completion done) override;

  void SetOutcome(ShareResult result, std::string target);
  const std::vector<ShareRequest>& requests() const { return requests_; }

 private:
  MainThreadQueue& queue_;
  ShareResult result_ = ShareResult::Shared;
  std::string target_ = "test";
  std::vector<ShareRequest> requests_;
};

}  // namespace engine
