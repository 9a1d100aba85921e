#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// The game's persistent key-value settings: integers, floats and strings.
//
// Reads see every write at once; writes and deletes stay in memory until Save(), which commits
// them all in one transaction, so a killed process leaves either the whole save or none of it.
//
// The file is an SQLite database that can be read with the sqlite3 tool:
//
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,
//                         kind TEXT NOT NULL CHECK (kind IN ('int','float','string')),
//                         value NOT NULL);
//   PRAGMA user_version = 1;  -- schema version
//
// The value column has no declared type, so each value keeps the type it was written with:
// INTEGER for 'int', REAL for 'float', TEXT (UTF-8) for 'string'.
//
// The store uses the rollback journal (journal_mode=DELETE) with synchronous=FULL: a commit is
// atomic when the process is killed and durable across a power cut, and after every save the
// database is the single file, with no side files to copy along. A "<file>-journal" found next
// to it after a crash is part of the database and is rolled back on the next open.
//
// A Batch makes the saves asked for while it lives one transaction, for a change that several
// parts of the game save on their own. A read-only store never writes its file.
//
// A row whose value does not fit its kind (a hand edit) is reported and reads as missing; the
// file is copied to "<file>.corrupt-<UTC time>" before a save replaces that row.
//
// A file that is not such a database, or holds more than the settings table (a trigger would
// run on the game's writes), is renamed to "<file>.corrupt-<UTC time>" (never deleted
// or overwritten) and the store starts empty in a new file. A file that cannot be opened at all
// leaves the store in memory only: the game runs, and Save() fails with a logged error.
class SettingsStore {
 public:
  // While a batch lives, Save() only defers (and returns true): the batch's Commit() writes
  // every pending change in one transaction. A batch that ends without Commit() writes nothing;
  // its changes stay pending for the next save. Batches may nest; the outermost commits.
  class Batch {
   public:
    explicit Batch(SettingsStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Ends the batch and saves; the result of that save.
    bool Commit();

   private:
    void End();
    SettingsStore& store_;
    bool open_ = true;
  };

  // Creates the folder and the database when missing.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  // A store that lives in memory only; Save() succeeds and keeps nothing.
  static std::unique_ptr<SettingsStore> InMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is missing, or stored with another kind, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;
  // Every key that begins with `prefix`, in key order; all of them for an empty prefix.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

  void SetInt(std::string_view key, int value);
  // NaN cannot be stored (SQLite turns it into NULL): it is refused with an error and the key
  // keeps its value, so one bad number cannot block every later save.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits the pending changes. Nothing pending means no write and success. On failure (a
  // full disk, say) the error is logged with the file, the changes stay pending for the next
  // save, and the result is false. While a Batch is open it only defers to the batch's Commit().
  bool Save();
  // True from a save that failed to the next that succeeds: changes are waiting to be written.
  // A read-only store is not failing.
  bool saveFailed() const { return saveFailed_; }

  // From now on Save() writes nothing and returns false, logging `reason` with the file at info
  // level; changes stay readable in memory. For a file that must not be overwritten.
  void SetReadOnly(std::string reason);
  bool readOnly() const { return !readOnly_.empty(); }

  // The database file (also when it could not be opened); empty for an in-memory store.
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;
  using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  struct Connection;

  explicit SettingsStore(std::filesystem::path file);

  static Connection Connect(const std::filesystem::path& file);
  static Connection ConnectOrMoveAside(const std::filesystem::path& file);
  void Attach(Connection connection);

  template <typename T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  bool HasPendingChanges() const { return clearPending_ || !pending_.empty(); }
  // Copies the file aside before a save replaces a value that did not fit its kind; false
  // when the copy cannot be made.
  bool KeepUnfitAside();
  // Save() without its checks: writes the pending changes, true when they are in the file.
  bool WriteAll();
  bool WritePending();

  std::filesystem::path file_;
  Database db_;
  // Why there is no database to save to; set only when the file could not be opened.
  std::string unsavable_;
  Values values_;
  // Keys whose stored value did not fit its kind: left in the file, which is copied aside
  // before a save replaces one of them.
  Keys unfit_;
  // Changes since the last save: a value to write, or nullopt for a delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  // DeleteAll since the last save: the table is emptied before the pending changes are written.
  bool clearPending_ = false;
  // Why nothing may be written; empty while the store saves.
  std::string readOnly_;
  int openBatches_ = 0;
  bool saveFailed_ = false;
};

}  // namespace engine
