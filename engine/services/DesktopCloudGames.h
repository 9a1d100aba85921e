#pragma once

#include "engine/services/CloudGames.h"
#include "engine/services/CloudProgress.h"

namespace engine {

class SettingsStore;

// A local stand-in for the online service: the player counts as signed in unless the store key
// kSignedInKey is 0, and the progress is one JSON document under kProgressKey, saved after
// every change.
class DesktopCloudGames : public CloudGames {
 public:
  static constexpr const char* kSignedInKey = "engine.cloud.signedIn";
  static constexpr const char* kProgressKey = "engine.cloud.progress";

  // A progress value that cannot be read is logged and kept under kProgressKey +
  // ".unreadable"; the progress starts empty.
  explicit DesktopCloudGames(SettingsStore& store);

  bool signedIn() const override;
  void Unlock(std::string_view achievement) override;
  void ReportProgress(std::string_view achievement, int64_t current, int64_t target) override;
  void SubmitScore(std::string_view leaderboard, int64_t score) override;

 private:
  bool Allowed(std::string_view call) const;
  void Save(bool changed);

  SettingsStore& store_;
};

}  // namespace engine
