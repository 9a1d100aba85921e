/*
 * Builds the version and backup keys that go with a stored JSON document, and refuses writing when
 * the version is not one the caller knows. Callers check VersionKnown before they write, as a
 * refusal turns the whole store read-only, not just the one document.
 */
#include "game/profiles/StoredDocument.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace com::Orblin::Verdanta::Core {

std::string StoredDocument::VersionKey(std::string_view documentKey) {
  return std::string(documentKey) + ".version";
}

bool StoredDocument::VersionKnown(engine::SettingsStore& store, std::string_view documentKey,
                                  int known, std::string_view what) {
  const std::string key = VersionKey(documentKey);
  if (!store.HasKey(key)) return true;
  // Passed to GetInt as the fallback. It lies below 1, so it is refused like an unknown version
  // and only changes the wording of the message.
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int version = store.GetInt(key, kNotANumber);
  if (version >= 1 && version <= known) return true;
  const std::string found = version == kNotANumber ? "not a whole number" : std::to_string(version);
  // A store that is already read-only is refused without a second log entry.
  if (!store.readOnly()) {
    engine::Log::Error("Settings store '" + store.file().string() + "': the " + std::string(what) +
                       " version \"" + key + "\" is " + found +
                       ", which this game does not know (it knows " + std::to_string(known) +
                       "); playing on without saving anything, so that the store is never "
                       "overwritten");
    store.SetReadOnly("it holds " + std::string(what) + " of version " + found + " (\"" + key +
                      "\")");
  }
  return false;
}

std::string StoredDocument::FreeBackupKey(const engine::SettingsStore& store,
                                          std::string_view key) {
  std::string backup = std::string(key) + ".backup";
  // With "children.backup" and "children.backup2" taken, the result is "children.backup3".
  for (int n = 2; store.HasKey(backup); ++n)
    backup = std::string(key) + ".backup" + std::to_string(n);
  return backup;
}

}  // namespace com::Orblin::Verdanta::Core
