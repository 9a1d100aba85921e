#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/CloudProgress.h"

namespace engine {
class CloudGames;
}

// The game's names on the cloud achievements and leaderboard service, and the one way the game
// reaches it. Lives for the whole run.
//
// The service knows the device's player; each child keeps what they earned in a record of
// their own (the child's "achievements" key), written whether or not the service is signed in.
// The first child starts from what the service already holds: before children were kept, all of
// it was theirs.
class CloudServices : public engine::Component {
 public:
  struct StarAchievement {
    const char* name;
    int target;
  };
  // Advanced with the star total towards the number in each name.
  static constexpr std::array<StarAchievement, 15> kStarAchievements = {{{"c9Stars", 9},
                                                                         {"c15Stars", 15},
                                                                         {"c21Stars", 21},
                                                                         {"c30Stars", 30},
                                                                         {"c42Stars", 42},
                                                                         {"c54Stars", 54},
                                                                         {"c66Stars", 66},
                                                                         {"c84Stars", 84},
                                                                         {"c99Stars", 99},
                                                                         {"c120Stars", 120},
                                                                         {"c138Stars", 138},
                                                                         {"c150Stars", 150},
                                                                         {"c180Stars", 180},
                                                                         {"c225Stars", 225},
                                                                         {"c285Stars", 285}}};

  static inline engine::Ref<CloudServices> Instance;

  // Authored: the leaderboard of the star total.
  std::string leaderboard = "HallofFame";

  void OnCreate() override;

  bool IsSignedIn() const;
  // "Welcome", "firstlevel". Each goes to the playing child's record, and to the service while
  // signed in.
  void UnlockAchievement(std::string_view achievement);
  void ReportStarAchievements(int stars);
  void SumbitScoreToLeaderboard(int score);

  // What `childId` has earned.
  engine::CloudProgress ChildProgress(int childId) const;

 private:
  engine::CloudGames& cloud() const;
  // Changes the playing child's record and writes it when it changed (saving, or deferring to
  // the batch that is open).
  void ChangeChildProgress(const std::function<bool(engine::CloudProgress&)>& change);
  engine::CloudProgress ReadChildProgress(int childId, bool& unreadable) const;
  engine::CloudProgress InheritedFromService() const;
};
