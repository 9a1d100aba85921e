#include "game/services/CloudServices.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

void CloudServices::OnCreate() {
  if (!engine::ClaimSingleInstance(Instance, *this)) return;
  world().DontDestroyOnLoad(object());
}

engine::CloudGames& CloudServices::cloud() const {
  return world().Service<engine::Services>().cloudGames();
}

bool CloudServices::IsSignedIn() const {
  return cloud().signedIn();
}

void CloudServices::UnlockAchievement(std::string_view achievement) {
  cloud().Unlock(achievement);
}

void CloudServices::ReportStarAchievements(int stars) {
  for (const StarAchievement& achievement : kStarAchievements)
    cloud().ReportProgress(achievement.name, stars, achievement.target);
}

void CloudServices::SumbitScoreToLeaderboard(int score) {
  cloud().SubmitScore(leaderboard, score);
}
