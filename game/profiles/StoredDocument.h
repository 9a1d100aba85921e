#pragma once

#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace com::Orblin::Verdanta::Core {

// What the JSON documents the game keeps in the settings store share: a version under a key of
// its own beside the document, and a backup key for a text that could not be read.
class StoredDocument {
 public:
  // "<document key>.version".
  static std::string VersionKey(std::string_view documentKey);

  // True when the document may be written: it has no version (written before versions were
  // kept) or one from 1 to `known`. Any other version was written by a newer game: the store is
  // made read-only, so nothing that game keeps is ever overwritten, and the first refusal is
  // logged at error level naming the file, the key and `what` the document is.
  static bool VersionKnown(engine::SettingsStore& store, std::string_view documentKey, int known,
                           std::string_view what);

  // "<key>.backup", or "<key>.backupN" for the first N from 2 that holds nothing yet, so an
  // older backup is never overwritten.
  static std::string FreeBackupKey(const engine::SettingsStore& store, std::string_view key);
};

}  // namespace com::Orblin::Verdanta::Core
