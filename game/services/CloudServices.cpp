/*
 * Records achievements and scores twice: in the playing child's own progress in the settings
 * store, and with the cloud service when signed in. The three reporting methods go through
 * ChangeChildProgress, which reads the child's record, applies the change and saves only if
 * something changed. The child's record is therefore kept without a sign-in too. The first child
 * starts from what the service already holds; the others start empty.
 */
#include "game/services/CloudServices.h"

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/profiles/ChildProfiles.h"
#include "game/profiles/StoredDocument.h"

using com::Orblin::Verdanta::Core::ChildProfiles;
using com::Orblin::Verdanta::Core::StoredDocument;

namespace {
constexpr const char* kWelcome = "Welcome";
constexpr const char* kFirstLevel = "firstlevel";
}  // namespace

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
  ChangeChildProgress([&](engine::CloudProgress& child) { return child.Unlock(achievement); });
  if (IsSignedIn()) cloud().Unlock(achievement);
}

void CloudServices::ReportStarAchievements(int stars) {
  ChangeChildProgress([&](engine::CloudProgress& child) {
    bool changed = false;
    // The call stands before the || on purpose: the other way round, the first change would keep
    // the remaining achievements from being reported.
    for (const StarAchievement& achievement : kStarAchievements)
      changed = child.ReportProgress(achievement.name, stars, achievement.target) || changed;
    return changed;
  });
  if (!IsSignedIn()) return;
  for (const StarAchievement& achievement : kStarAchievements)
    cloud().ReportProgress(achievement.name, stars, achievement.target);
}

void CloudServices::SumbitScoreToLeaderboard(int score) {
  ChangeChildProgress(
      [&](engine::CloudProgress& child) { return child.SubmitScore(leaderboard, score); });
  if (IsSignedIn()) cloud().SubmitScore(leaderboard, score);
}

engine::CloudProgress CloudServices::ChildProgress(int childId) const {
  // A plain read has nothing to overwrite, so the flag is dropped.
  bool unreadable = false;
  return ReadChildProgress(childId, unreadable);
}

engine::CloudProgress CloudServices::ReadChildProgress(int childId, bool& unreadable) const {
  const auto& store = world().Service<engine::SettingsStore>();
  const std::string key = ChildProfiles::KeyFor(childId, ChildProfiles::kAchievementsKey);
  // Child 1 inherits only while nothing is stored under its key; once a change has been saved, the
  // stored record is used instead.
  if (!store.HasKey(key)) return childId == 1 ? InheritedFromService() : engine::CloudProgress{};
  std::string error;
  if (auto progress = engine::CloudProgress::FromJson(store.GetString(key), error))
    return std::move(*progress);
  // Tells ChangeChildProgress to keep the old text before writing over it.
  unreadable = true;
  engine::Log::Error("Settings store '" + store.file().string() + "': the achievements \"" + key +
                     "\" cannot be read (" + error +
                     "); the text is kept under a backup key when the " + "next one is earned");
  return {};
}

void CloudServices::ChangeChildProgress(const std::function<bool(engine::CloudProgress&)>& change) {
  // The id is taken once, so the record read and the record written belong to the same child.
  const int child = ChildProfiles::Of(world()).playingId();
  bool unreadable = false;
  engine::CloudProgress progress = ReadChildProgress(child, unreadable);
  // Without a change nothing is written, and a text that could not be read stays under its own
  // key.
  if (!change(progress)) return;
  auto& store = world().Service<engine::SettingsStore>();
  const std::string key = ChildProfiles::KeyFor(child, ChildProfiles::kAchievementsKey);
  // The copy must come before the next SetString, which replaces the unreadable text.
  if (unreadable) store.SetString(StoredDocument::FreeBackupKey(store, key), store.GetString(key));
  store.SetString(key, progress.ToJson());
  store.Save();
}

engine::CloudProgress CloudServices::InheritedFromService() const {
  engine::CloudProgress inherited;
  const engine::CloudGames& service = cloud();
  // The service is asked name by name, so only these two and the star achievements are carried
  // over.
  for (const char* name : {kWelcome, kFirstLevel}) {
    if (service.IsUnlocked(name)) inherited.Unlock(name);
  }
  for (const StarAchievement& achievement : kStarAchievements) {
    // A progress of zero is not copied.
    if (const int64_t progress = service.Progress(achievement.name))
      inherited.ReportProgress(achievement.name, progress, achievement.target);
  }
  if (const auto best = service.BestScore(leaderboard)) inherited.SubmitScore(leaderboard, *best);
  return inherited;
}
