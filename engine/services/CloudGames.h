#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/services/CloudProgress.h"

namespace engine {

// An online games service: achievements and leaderboards for a signed-in player. Calls made
// while signed out are ignored, as the service would refuse them.
class CloudGames {
 public:
  virtual ~CloudGames() = default;

  virtual bool signedIn() const = 0;
  // Unlocking twice is the same as once.
  virtual void Unlock(std::string_view achievement) = 0;
  // Incremental achievements keep the highest progress ever reported (reports are totals, not
  // steps) and unlock when it reaches the target.
  virtual void ReportProgress(std::string_view achievement, int64_t current, int64_t target) = 0;
  // A leaderboard keeps the player's best score.
  virtual void SubmitScore(std::string_view leaderboard, int64_t score) = 0;

  bool IsUnlocked(std::string_view achievement) const { return progress_.IsUnlocked(achievement); }
  int64_t Progress(std::string_view achievement) const { return progress_.Progress(achievement); }
  std::optional<int64_t> BestScore(std::string_view leaderboard) const {
    return progress_.BestScore(leaderboard);
  }

 protected:
  // What the player has, by the rules above; every implementation keeps it the same way.
  CloudProgress progress_;
};

}  // namespace engine
