#pragma once

#include <string>
#include <vector>

#include "engine/services/CloudGames.h"
#include "engine/services/CloudProgress.h"

namespace engine {

// Records every call (also those ignored while signed out) and keeps the progress in memory
// by the same rules as the desktop service.
class FakeCloudGames : public CloudGames {
 public:
  struct Call {
    // "unlock", "progress" or "score".
    std::string kind;
    std::string name;
    int64_t value = 0;
    int64_t target = 0;
    bool operator==(const Call&) const = default;
  };

  bool signedIn() const override { return signedIn_; }
  void Unlock(std::string_view achievement) override;
  void ReportProgress(std::string_view achievement, int64_t current, int64_t target) override;
  void SubmitScore(std::string_view leaderboard, int64_t score) override;

  void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  bool signedIn_ = true;
  std::vector<Call> calls_;
};

}  // namespace engine
