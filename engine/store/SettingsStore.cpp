/*
 * Keeps settings in memory and carries changes to an SQLite file in one transaction per save.
 * Connect configures, checks and loads the database into a Connection, and Attach moves a ready
 * one into the store or leaves the store without a database. From then on reads use values_ alone,
 * while setters and deletes change values_ and note the change for Save to write. The helpers that
 * return an optional Problem mean success by nullopt.
 */
#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SqliteStatement.h"

namespace engine {
namespace fs = std::filesystem;

// Outside the unnamed namespace because Connection holds one: a unity build includes this file,
// and gcc warns of a class in an included file with a member of an unnamed namespace's type.
namespace settings_store {
// The value decides the file's fate: NotAStore makes ConnectOrMoveAside rename it, while Unusable
// leaves it in place and the store in memory.
enum class Health { Ready, NotAStore, Unusable };
}  // namespace settings_store

namespace {

using settings_store::Health;

constexpr int kSchemaVersion = 1;
// PrepareSchema compares this text with the one SQLite kept from the file's creation, so even a
// changed space would make existing settings files count as foreign and be moved aside.
constexpr std::string_view kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), value NOT NULL)";
// Long enough to outwait someone reading the file with the sqlite3 tool.
constexpr int kBusyTimeoutMs = 1000;

struct Problem {
  Health health;
  std::string message;
};

// The mask cuts an extended code down to its primary one: 779 (SQLITE_CORRUPT_INDEX) & 0xff gives
// 11, SQLITE_CORRUPT. Everything but damage, a lock or a full disk for instance, counts as
// Unusable, so a sound file is not moved aside.
Problem FromSqlite(sqlite3* db) {
  const int code = sqlite3_errcode(db) & 0xff;
  const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
  return {damaged ? Health::NotAStore : Health::Unusable, sqlite3_errmsg(db)};
}

bool Execute(sqlite3* db, std::string_view sql) {
  return SqliteStatement(db, sql).Run();
}

// Runs the body between BEGIN IMMEDIATE and COMMIT; on any failure nothing of it stays.
std::optional<Problem> InTransaction(sqlite3* db, const std::function<bool()>& body) {
  if (Execute(db, "BEGIN IMMEDIATE") && body() && Execute(db, "COMMIT")) return std::nullopt;
  // Read first, because a ROLLBACK would replace the connection's error.
  Problem problem = FromSqlite(db);
  // After some errors, a full disk among them, SQLite may have rolled back by itself; autocommit
  // is then on again and a second ROLLBACK would fail.
  if (!sqlite3_get_autocommit(db)) Execute(db, "ROLLBACK");
  return problem;
}

std::optional<Problem> Configure(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (Execute(db, "PRAGMA journal_mode=DELETE") && Execute(db, "PRAGMA synchronous=FULL")) {
    return std::nullopt;
  }
  return FromSqlite(db);
}

// The full check: the quick one does not compare an index with its table, and a table out of
// step with its key index loses what is written into it. A settings file is small.
std::optional<Problem> CheckIntegrity(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA integrity_check");
  if (check.Step() != SQLITE_ROW) return FromSqlite(db);
  const std::string verdict = check.ColumnText(0);
  if (verdict == "ok") return std::nullopt;
  return Problem{Health::NotAStore, "integrity check: " + verdict};
}

// Table and version commit together: a table left with version 0 would be refused by PrepareSchema
// on the next open.
std::optional<Problem> CreateSchema(sqlite3* db) {
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  return InTransaction(db, [&] { return Execute(db, kCreateTable) && Execute(db, setVersion); });
}

struct Schema {
  std::int64_t version = 0;
  std::int64_t objects = 0;
  std::string settingsTable;  // its CREATE statement, empty when there is none
  std::string others;         // tables, indexes, views and triggers not ours, as "type name, ..."
};

std::optional<Schema> ReadSchema(sqlite3* db) {
  SqliteStatement version(db, "PRAGMA user_version");
  SqliteStatement objects(
      db,
      "SELECT count(*), (SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = "
      "'settings'), (SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_schema WHERE NOT "
      "(type = 'table' AND name = 'settings') AND NOT (type = 'index' AND name = "
      "'sqlite_autoindex_settings_1' AND tbl_name = 'settings')) FROM sqlite_schema");
  if (version.Step() != SQLITE_ROW || objects.Step() != SQLITE_ROW) return std::nullopt;
  return Schema{version.ColumnInt(0), objects.ColumnInt(0), objects.ColumnText(1),
                objects.ColumnText(2)};
}

// A brand-new file gets the schema; anything else must already have exactly ours.
std::optional<Problem> PrepareSchema(sqlite3* db) {
  const std::optional<Schema> schema = ReadSchema(db);
  if (!schema) return FromSqlite(db);
  // Both must be zero: a file without tables but with a version set is not new, and the next check
  // turns it away.
  if (schema->objects == 0 && schema->version == 0) return CreateSchema(db);
  if (schema->settingsTable != kCreateTable) {
    return Problem{Health::NotAStore, "it has no settings table of the expected shape"};
  }
  // A trigger would run on the game's own writes; another table is no file of the game's.
  if (!schema->others.empty()) {
    return Problem{Health::NotAStore, "it holds more than the settings table: " + schema->others};
  }
  // A newer version is refused as well as an older one, so raising kSchemaVersion moves every
  // existing file aside unless it is upgraded before this point.
  if (schema->version != kSchemaVersion) {
    return Problem{Health::NotAStore, "its schema version is " + std::to_string(schema->version) +
                                          ", expected " + std::to_string(kSchemaVersion)};
  }
  return std::nullopt;
}

// Infinity passes, as a float can hold it; a finite 1e300 does not, since converting a double
// beyond the float range is undefined.
bool FitsFloat(double value) {
  return !std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max();
}

// The value of the current row, if its SQLite type fits its kind (a hand edit may break that).
template <typename Value>
std::optional<Value> ReadValue(const SqliteStatement& row) {
  const std::string kind = row.ColumnText(1);
  const int type = row.ColumnType(2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const std::int64_t number = row.ColumnInt(2);
    // An SQLite integer has 64 bits: 3000000000 under kind 'int' is over 2147483647, so it falls
    // through to nullopt.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return Value(static_cast<int>(number));
    }
  } else if (kind == "float" && type == SQLITE_FLOAT && FitsFloat(row.ColumnDouble(2))) {
    return Value(static_cast<float>(row.ColumnDouble(2)));
  } else if (kind == "string" && type == SQLITE_TEXT) {
    return Value(row.ColumnText(2));
  }
  return std::nullopt;
}

// Fills ?2 and ?3 of WritePending's insert; the caller binds the key. The kinds must match those
// ReadValue looks for, and widening to 64 bits is exact, so a float loads back as the value that
// was set.
template <typename Value>
void BindValue(SqliteStatement& statement, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    statement.Bind(2, "int");
    statement.Bind(3, std::int64_t{*number});
  } else if (const float* real = std::get_if<float>(&value)) {
    statement.Bind(2, "float");
    statement.Bind(3, double{*real});
  } else {
    statement.Bind(2, "string");
    statement.Bind(3, std::get<std::string>(value));
  }
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

template <typename Values, typename Keys>
std::optional<Problem> LoadValues(sqlite3* db, const fs::path& file, Values& values, Keys& unfit) {
  using Value = typename Values::mapped_type;
  SqliteStatement rows(db, "SELECT key, kind, value FROM settings");
  int step = rows.Step();
  for (; step == SQLITE_ROW; step = rows.Step()) {
    std::string key = rows.ColumnText(0);
    if (std::optional<Value> value = ReadValue<Value>(rows)) {
      values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Log::Error("Settings store " + Quoted(file) + ": key '" + key + "' of kind '" +
                 rows.ColumnText(1) + "' holds a value that does not fit its kind; ignoring it");
      unfit.insert(std::move(key));
    }
  }
  if (step != SQLITE_DONE) return FromSqlite(db);
  return std::nullopt;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// The stamp counts whole seconds, so a second copy within one gets "-2", the next "-3".
// symlink_status sees a dangling link as a taken name too.
fs::path FreeBackupPath(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path backup = base;
  std::error_code ignored;
  for (int n = 2; fs::exists(fs::symlink_status(backup, ignored)); ++n) {
    backup = base + "-" + std::to_string(n);
  }
  return backup;
}

}  // namespace

struct SettingsStore::Connection {
  Database db{nullptr, &sqlite3_close_v2};
  Values values;
  Keys unfit;
  Health health = Health::Ready;
  std::string problem;

  // Closes the database before returning, so ConnectOrMoveAside renames a file that is no longer
  // open. Values already loaded may remain; Attach ignores them.
  Connection Failed(const Problem& failure) && {
    db.reset();
    health = failure.health;
    problem = failure.message;
    return std::move(*this);
  }
};

SettingsStore::SettingsStore(fs::path file)
    : file_(std::move(file)), db_(nullptr, &sqlite3_close_v2) {}

// Changes that no save has written are lost here.
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(file));
  // create_directories also returns false for a folder that already exists, so only the error code
  // tells a failure.
  std::error_code error;
  if (file.empty()) {
    store->Attach(Connection().Failed({Health::Unusable, "no file name was given"}));
  } else if (file.has_parent_path() && !fs::create_directories(file.parent_path(), error) &&
             error) {
    store->Attach(
        Connection().Failed({Health::Unusable, "cannot create its folder: " + error.message()}));
  } else {
    store->Attach(ConnectOrMoveAside(file));
  }
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  std::unique_ptr<SettingsStore> store(new SettingsStore({}));
  store->Attach(Connect(":memory:"));
  return store;
}

SettingsStore::Connection SettingsStore::Connect(const fs::path& file) {
  Connection connection;
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection.db.reset(raw);
  if (opened != SQLITE_OK) return std::move(connection).Failed(FromSqlite(raw));
  // Each step runs only if those before it found no problem, and LoadValues relies on the table
  // PrepareSchema has made or checked.
  std::optional<Problem> problem = Configure(raw);
  if (!problem) problem = CheckIntegrity(raw);
  if (!problem) problem = PrepareSchema(raw);
  if (!problem) problem = LoadValues(raw, file, connection.values, connection.unfit);
  if (problem) return std::move(connection).Failed(*problem);
  return connection;
}

SettingsStore::Connection SettingsStore::ConnectOrMoveAside(const fs::path& file) {
  Connection connection = Connect(file);
  if (connection.health != Health::NotAStore) return connection;
  const std::string reason = "it is not a readable settings database (" + connection.problem + ")";
  // SQLite has already rolled back or dropped any journal of the file when its connection closed,
  // so the file alone is the whole of what is kept.
  const fs::path backup = FreeBackupPath(file);
  std::error_code error;
  fs::rename(file, backup, error);
  if (error) {
    return std::move(connection)
        .Failed({Health::Unusable, reason + " and moving it aside failed: " + error.message()});
  }
  Log::Error("Settings store " + Quoted(file) + ": " + reason + "; moved it to " + Quoted(backup) +
             " and started with empty settings");
  // Nothing is at the path now, so this creates a fresh database; its result stands, with no
  // second attempt.
  return Connect(file);
}

void SettingsStore::Attach(Connection connection) {
  if (connection.health == Health::Ready) {
    db_ = std::move(connection.db);
    values_ = std::move(connection.values);
    unfit_ = std::move(connection.unfit);
    return;
  }
  unsavable_ = connection.problem;
  Log::Error("Cannot open settings store " + Quoted(file_) + ": " + unsavable_ +
             "; settings are kept in memory and will not be saved");
}

// No conversion between kinds: a key set to the int 5 gives GetFloat its fallback.
template <typename T>
T SettingsStore::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

// Keys sharing a prefix are neighbours in the sorted map. With "a", "a.x", "a.y" and "b", the
// prefix "a." starts at "a.x" and stops at "b".
std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix);
       ++it)
    keys.push_back(it->first);
  return keys;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error("Settings key '" + std::string(key) + "': NaN cannot be stored; keeping its value");
    return;
  }
  Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// Copied into values_ before the move into pending_. pending_ holds one entry per key, so the last
// of several writes wins and also replaces a waiting delete.
void SettingsStore::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  // Recorded even when values_ lacks the key, since the file may hold an unfit row under it.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
  values_.clear();
  // Earlier changes are moot once the table is emptied. Setting a, deleting all and setting b
  // leaves just b to write after the clear.
  pending_.clear();
  clearPending_ = true;
}

bool SettingsStore::Save() {
  // The batch test comes first, so within a batch even a read-only store answers true.
  if (openBatches_ > 0 || !HasPendingChanges()) return true;
  if (readOnly()) {
    Log::Info("Settings not saved to " + Quoted(file_) + ": " + readOnly_);
    return false;
  }
  saveFailed_ = !WriteAll();
  return !saveFailed_;
}

bool SettingsStore::WriteAll() {
  if (!db_) {
    Log::Error("Cannot save settings to " + Quoted(file_) + ": " + unsavable_);
    return false;
  }
  // Runs before the transaction, while the file still has the old rows to copy.
  if (!KeepUnfitAside()) return false;
  if (const auto problem = InTransaction(db_.get(), [this] { return WritePending(); })) {
    Log::Error("Could not save settings to " + Quoted(file_) + ": " + problem->message +
               "; the changes are kept for the next save");
    return false;
  }
  // Forgotten only after the commit; a failure above keeps both for a retry.
  pending_.clear();
  clearPending_ = false;
  return true;
}

void SettingsStore::SetReadOnly(std::string reason) {
  readOnly_ = reason.empty() ? "the store is read-only" : std::move(reason);
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) {
  ++store_.openBatches_;
}

SettingsStore::Batch::~Batch() {
  End();
}

void SettingsStore::Batch::End() {
  // Commit and the destructor both come here, but the count may drop only once per batch.
  if (open_) --store_.openBatches_;
  open_ = false;
}

bool SettingsStore::Batch::Commit() {
  // Ended first so that Save does not count this batch. An inner one lowers the count from 2 to 1,
  // and Save still defers with true.
  End();
  return store_.Save();
}

// A pending clear touches every unfit row, a pending change only its own key; when no unfit row is
// touched, no copy is made.
bool SettingsStore::KeepUnfitAside() {
  const auto replaced = std::find_if(unfit_.begin(), unfit_.end(), [this](const std::string& key) {
    return clearPending_ || pending_.contains(key);
  });
  if (replaced == unfit_.end()) return true;
  const fs::path backup = FreeBackupPath(file_);
  std::error_code error;
  fs::copy_file(file_, backup, error);
  const std::string what = "Settings store " + Quoted(file_) + ": key '" + *replaced +
                           "' holds a value that does not fit its kind and is about to be replaced";
  if (error) {
    Log::Error(what + "; keeping a copy of the file in " + Quoted(backup) +
               " failed, so nothing is saved: " + error.message());
    return false;
  }
  Log::Error(what + "; kept a copy of the file in " + Quoted(backup));
  unfit_.clear();  // the copy holds every one of them
  return true;
}

bool SettingsStore::WritePending() {
  sqlite3* db = db_.get();
  // The clear goes first, or it would wipe the writes that follow.
  if (clearPending_ && !Execute(db, "DELETE FROM settings")) return false;
  SqliteStatement write(db,
                        "INSERT OR REPLACE INTO settings(key, kind, value) VALUES (?1, ?2, ?3)");
  SqliteStatement erase(db, "DELETE FROM settings WHERE key = ?1");
  for (const auto& [key, change] : pending_) {
    SqliteStatement& statement = change ? write : erase;
    statement.Bind(1, key);
    if (change) BindValue(write, *change);
    if (!statement.Run()) return false;
    // Each statement serves many keys and must be reset before its next run.
    statement.Reset();
  }
  return true;
}

}  // namespace engine
