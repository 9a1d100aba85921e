/*
 * Records each call first and passes it on to progress_ only while signed in, so a signed-out call
 * shows in the record but changes no progress.
 */
#include "engine/services/FakeCloudGames.h"

namespace engine {

void FakeCloudGames::Unlock(std::string_view achievement) {
  calls_.push_back({"unlock", std::string(achievement)});
  if (signedIn_) progress_.Unlock(achievement);
}

void FakeCloudGames::ReportProgress(std::string_view achievement, int64_t current, int64_t target) {
  calls_.push_back({"progress", std::string(achievement), current, target});
  if (signedIn_) progress_.ReportProgress(achievement, current, target);
}

void FakeCloudGames::SubmitScore(std::string_view leaderboard, int64_t score) {
  // The score goes into value; target keeps its default of 0.
  calls_.push_back({"score", std::string(leaderboard), score});
  if (signedIn_) progress_.SubmitScore(leaderboard, score);
}

}  // namespace engine
