/*
 * Applies the shared progress rules locally and stores the result in the settings. The constructor
 * loads the saved document; after that each changing call first checks the sign-in state, then
 * updates the progress in memory, and writes the whole document back only if something changed.
 */
#include "engine/services/DesktopCloudGames.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

DesktopCloudGames::DesktopCloudGames(SettingsStore& store) : store_(store) {
  if (!store_.HasKey(kProgressKey)) return;
  const std::string text = store_.GetString(kProgressKey);
  std::string error;
  if (auto loaded = CloudProgress::FromJson(text, error)) {
    progress_ = std::move(*loaded);
    return;
  }
  const std::string aside = std::string(kProgressKey) + ".unreadable";
  Log::Error(std::string("Settings key ") + kProgressKey + ": the achievements cannot be read (" +
             error + "); they are kept under " + aside + " and the progress starts empty");
  // The unreadable text is copied before its key is deleted, because the next save under that key
  // would overwrite it. An older copy set aside earlier is replaced.
  store_.SetString(aside, text);
  store_.DeleteKey(kProgressKey);
  store_.Save();
}

bool DesktopCloudGames::signedIn() const {
  // Read from the store on each call, so a changed setting takes effect at once; a missing key
  // counts as 1, signed in.
  return store_.GetInt(kSignedInKey, 1) != 0;
}

bool DesktopCloudGames::Allowed(std::string_view call) const {
  if (signedIn()) return true;
  Log::Debug("Cloud: not signed in; " + std::string(call) + " is ignored");
  return false;
}

void DesktopCloudGames::Save(bool changed) {
  if (!changed) return;
  store_.SetString(kProgressKey, progress_.ToJson());
  store_.Save();
}

void DesktopCloudGames::Unlock(std::string_view achievement) {
  // Allowed comes first, so a signed-out call leaves the progress in memory untouched as well as
  // the stored one.
  if (Allowed("unlocking " + std::string(achievement))) Save(progress_.Unlock(achievement));
}

void DesktopCloudGames::ReportProgress(std::string_view achievement, int64_t current,
                                       int64_t target) {
  if (Allowed("progress on " + std::string(achievement)))
    Save(progress_.ReportProgress(achievement, current, target));
}

void DesktopCloudGames::SubmitScore(std::string_view leaderboard, int64_t score) {
  if (Allowed("a score for " + std::string(leaderboard)))
    Save(progress_.SubmitScore(leaderboard, score));
}

}  // namespace engine
