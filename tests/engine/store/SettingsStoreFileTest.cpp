/*
 * Exercises SettingsStore on real files in a temporary folder: saving and reopening, batches,
 * read-only mode, failed saves, odd rows, damaged files and paths that cannot be opened. The tests
 * drive the store through its public calls, then check the outcome from outside with a second
 * store, a separate SQLite connection, the raw bytes or the captured log. Changes stay in memory
 * until a save commits them, so the order of setting, saving and reopening matters throughout. Two
 * parameterized suites run one test body each over a table of functions that build a damaged file
 * or an obstacle.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file on return. The parent folder must already exist.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as someone with the sqlite3 tool would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // ASSERT leaves only this function when it fails; the calling test runs on with the failure
  // recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // The message is streamed only when the check fails, so a null `error` after success is never
  // printed.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  // SQLite allocated the message, so SQLite's own free must release it; a null pointer is
  // accepted.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Each row of the query's result, its columns joined with '|'.
std::vector<std::string> QuerySql(const fs::path& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // ASSERT needs a void function, so this one, which returns rows, has to use EXPECT.
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // sqlite3_exec takes a plain C function pointer, so the lambda captures nothing and gets `rows`
  // through the void pointer. It must return 0, as another value would stop the query.
  auto collect = [](void* out, int columns, char** values, char**) {
    std::string row;
    // Columns must not be NULL, because SQLite hands those over as null pointers. Columns "f" and
    // "float" become "f|float".
    for (int i = 0; i < columns; ++i) row += (i ? "|" : "") + std::string(values[i]);
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr), SQLITE_OK);
  sqlite3_close(db);
  return rows;
}

// SQLite's file change counter: it moves on every committed write and never otherwise.
std::string ChangeCounter(const fs::path& file) {
  // The counter is the four bytes at offset 24 of the database header. The file must already hold
  // a header, since substr throws when the content is shorter than 24 bytes.
  return ReadBytes(file).substr(24, 4);
}

// How far the change counter moved from `before` to `after`.
uint32_t CommitsBetween(const std::string& before, const std::string& after) {
  // The counter is stored with its highest byte first: bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
  // Reading them as unsigned char keeps values above 127 from turning negative.
  const auto number = [](const std::string& counter) {
    uint32_t value = 0;
    for (unsigned char byte : counter) value = value << 8 | byte;
    return value;
  };
  // Unsigned subtraction stays right even across a wrap of the counter: from 0xFFFFFFFF to 0 it
  // gives 1.
  return number(after) - number(before);
}

// Every file in the folder that a damaged store was moved to.
std::vector<fs::path> Backups(const fs::path& folder) {
  // The result follows directory order, which is unspecified, so a caller that expects several
  // backups has to sort them or their contents. The folder must exist, or the iterator throws.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Gives each test a fresh folder and a store path inside it. Nothing is created at the path until
// the test opens a store or writes there itself.
class SettingsStoreFileTest : public ::testing::Test {
 protected:
  // Must stay declared before `file_`, whose initializer reads it; members are initialized in
  // declaration order.
  TempFolder folder_;
  // A folder that does not exist yet: Open must create it.
  fs::path file_ = folder_.path() / "quillora" / "settings.db";
};

TEST_F(SettingsStoreFileTest, ValuesOfEveryKindSurviveReopening) {
  // The explicit length keeps the bytes from the NUL onwards; without it the string would end
  // after "a".
  const std::string withNul("a\0b", 3);
  // Longer than the largest SQLite page, 65536 bytes, so the value cannot fit in one page.
  const std::string longText(100000, 'x');
  {
    auto store = SettingsStore::Open(file_);
    EXPECT_EQ(store->file(), file_);
    store->SetInt("int max", std::numeric_limits<int>::max());
    store->SetInt("int min", std::numeric_limits<int>::min());
    store->SetFloat("float max", std::numeric_limits<float>::max());
    store->SetFloat("denormal", std::numeric_limits<float>::denorm_min());
    store->SetFloat("negative zero", -0.0f);
    store->SetFloat("infinity", -std::numeric_limits<float>::infinity());
    store->SetString("empty", "");
    store->SetString("nul inside", withNul);
    store->SetString("long", longText);
    // The key holds quotes and SQL, which would break or change a statement that pasted it into
    // its text instead of binding it. Key and value also go beyond ASCII.
    store->SetString("ⲕⲉⲩ 'quoted'; DROP TABLE settings; --", "مرحبا");
    ASSERT_TRUE(store->Save());
  }
  LogCapture log;
  auto store = SettingsStore::Open(file_);

  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(store->GetInt("int max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("int min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("float max"), std::numeric_limits<float>::max());
  EXPECT_EQ(store->GetFloat("denormal"), std::numeric_limits<float>::denorm_min());
  // -0.0f equals 0.0f in a comparison, so only the sign bit shows that it survived. The default of
  // 1 is positive, so a missing key fails here too.
  EXPECT_TRUE(std::signbit(store->GetFloat("negative zero", 1)));
  EXPECT_EQ(store->GetFloat("infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("nul inside"), withNul);
  EXPECT_EQ(store->GetString("long"), longText);
  EXPECT_EQ(store->GetString("ⲕⲉⲩ 'quoted'; DROP TABLE settings; --"), "مرحبا");
}

TEST_F(SettingsStoreFileTest, BareFileNameIsOpenedInTheCurrentFolder) {
  const fs::path previous = fs::current_path();
  // The current folder belongs to the whole process. The checks below use EXPECT, not ASSERT, so
  // that a failure still reaches the line that restores it.
  fs::current_path(folder_.path());
  {
    LogCapture log;
    auto store = SettingsStore::Open("settings.db");
    store->SetInt("key", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.entries().empty());
  }
  fs::current_path(previous);
  // Opening by the full path shows that the bare name really landed in the temporary folder.
  EXPECT_EQ(SettingsStore::Open(folder_.path() / "settings.db")->GetInt("key"), 1);
}

TEST_F(SettingsStoreFileTest, ChangesReachTheFileOnlyOnSave) {
  auto writer = SettingsStore::Open(file_);
  writer->SetInt("kept", 1);
  writer->SetInt("changed", 1);
  writer->SetInt("deleted", 1);
  ASSERT_TRUE(writer->Save());

  writer->SetInt("changed", 2);
  writer->SetString("added", "new");
  writer->DeleteKey("deleted");
  {
    // A second store on the same file sees the last saved state while the writer still holds an
    // update, an insert and a delete in memory.
    auto reader = SettingsStore::Open(file_);
    EXPECT_EQ(reader->GetInt("changed"), 1);
    EXPECT_FALSE(reader->HasKey("added"));
    EXPECT_TRUE(reader->HasKey("deleted"));
  }

  ASSERT_TRUE(writer->Save());
  auto reader = SettingsStore::Open(file_);
  EXPECT_EQ(reader->GetInt("kept"), 1);
  EXPECT_EQ(reader->GetInt("changed"), 2);
  EXPECT_EQ(reader->GetString("added"), "new");
  EXPECT_FALSE(reader->HasKey("deleted"));
}

TEST_F(SettingsStoreFileTest, DeleteAllReachesTheFileOnSaveWithTheKeysSetAfterIt) {
  auto writer = SettingsStore::Open(file_);
  writer->SetInt("old", 1);
  writer->SetInt("reset", 1);
  ASSERT_TRUE(writer->Save());

  writer->DeleteAll();
  // Set after DeleteAll, so the save has to clear the old rows before it writes this one; in the
  // other order "reset" would be lost.
  writer->SetInt("reset", 2);
  EXPECT_TRUE(SettingsStore::Open(file_)->HasKey("old"));

  ASSERT_TRUE(writer->Save());
  auto reader = SettingsStore::Open(file_);
  EXPECT_FALSE(reader->HasKey("old"));
  EXPECT_EQ(reader->GetInt("reset"), 2);
}

TEST_F(SettingsStoreFileTest, SaveWithNothingPendingDoesNotWrite) {
  auto store = SettingsStore::Open(file_);
  // Taken after Open, so that the write which creates the schema is not mistaken for one made by
  // the empty save.
  const std::string fresh = ChangeCounter(file_);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(ChangeCounter(file_), fresh);

  store->SetInt("key", 1);
  ASSERT_TRUE(store->Save());
  const std::string saved = ChangeCounter(file_);
  EXPECT_NE(saved, fresh);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(ChangeCounter(file_), saved);
}

// Changes saved by several parts on their own land in the file together, or not at all.
TEST_F(SettingsStoreFileTest, SavesInsideABatchAreOneCommitMadeByItsCommit) {
  auto store = SettingsStore::Open(file_);
  store->SetInt("before", 1);
  ASSERT_TRUE(store->Save());
  const std::string start = ChangeCounter(file_);
  {
    SettingsStore::Batch outer(*store);
    store->SetInt("a", 1);
    // Within a batch Save reports success without writing; the unchanged counter further down
    // proves that nothing was committed.
    EXPECT_TRUE(store->Save());
    {
      SettingsStore::Batch inner(*store);
      store->SetInt("b", 2);
      EXPECT_TRUE(inner.Commit()) << "an inner commit leaves the saving to the outer batch";
    }
    store->SetInt("c", 3);
    EXPECT_TRUE(store->Save());
    // Three keys are set and two saves and an inner commit have run, yet neither the counter nor a
    // second store may show any of it before the outer commit.
    EXPECT_EQ(ChangeCounter(file_), start);
    EXPECT_FALSE(SettingsStore::Open(file_)->HasKey("a"));
    EXPECT_TRUE(outer.Commit());
  }
  const std::string once = ChangeCounter(file_);
  EXPECT_EQ(CommitsBetween(start, once), 1u);
  auto reader = SettingsStore::Open(file_);
  // 1 + 2 + 3 = 6: the values from before, inside and after the inner batch all arrived with the
  // single commit.
  EXPECT_EQ(reader->GetInt("a") + reader->GetInt("b") + reader->GetInt("c"), 6);

  {
    SettingsStore::Batch abandoned(*store);
    store->SetInt("later", 4);
    // The result is not checked here; what counts is that the file stays unchanged once the batch
    // ends without a commit.
    store->Save();
  }
  EXPECT_EQ(ChangeCounter(file_), once) << "a batch left without Commit() writes nothing";
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("later"), 4) << "its changes wait for a save";
}

TEST_F(SettingsStoreFileTest, AReadOnlyStoreKeepsChangesInMemoryAndNeverWritesTheFile) {
  auto store = SettingsStore::Open(file_);
  store->SetInt("key", 1);
  ASSERT_TRUE(store->Save());
  const std::string bytes = ReadBytes(file_);

  // The reason given here is repeated at the end of the log message checked below.
  store->SetReadOnly("it was written by a newer game");
  EXPECT_TRUE(store->readOnly());
  store->SetInt("key", 2);
  store->DeleteAll();
  store->SetString("other", "x");
  LogCapture log;
  EXPECT_FALSE(store->Save());
  // A batch has its own way to commit, so it is checked separately: read-only mode must refuse
  // that as well as a plain Save.
  SettingsStore::Batch batch(*store);
  EXPECT_FALSE(batch.Commit());
  EXPECT_TRUE(log.ContainsInfo("Settings not saved to '" + file_.string() +
                               "': it was written by a newer game"));
  EXPECT_EQ(store->GetString("other"), "x");
  EXPECT_EQ(ReadBytes(file_), bytes);
}

TEST_F(SettingsStoreFileTest, FileHoldsTheDocumentedSchemaAndTypes) {
  auto store = SettingsStore::Open(file_);
  store->SetInt("i", 7);
  store->SetFloat("f", 0.25f);
  store->SetString("s", "text");
  ASSERT_TRUE(store->Save());

  // SQLite keeps the text of the CREATE statement, so even a change of spacing in the schema fails
  // this check. Filtering on tables leaves out the index SQLite makes for the primary key.
  EXPECT_EQ(QuerySql(file_, "SELECT sql FROM sqlite_schema WHERE type = 'table'"),
            std::vector<std::string>{
                "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK "
                "(kind IN ('int','float','string')), value NOT NULL)"});
  EXPECT_EQ(QuerySql(file_, "PRAGMA user_version"), std::vector<std::string>{"1"});
  // The `value` column has no declared type, so SQLite stores each value in the type it was bound
  // with, and typeof shows it. 0.25 is exact in binary and so prints unchanged.
  EXPECT_EQ(
      QuerySql(file_, "SELECT key, kind, value, typeof(value) FROM settings ORDER BY key"),
      (std::vector<std::string>{"f|float|0.25|real", "i|int|7|integer", "s|string|text|text"}));
  // After a save the database is the one file: no journal is left to copy along.
  EXPECT_FALSE(fs::exists(file_.string() + "-journal"));
  EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
}

TEST_F(SettingsStoreFileTest, FailedSaveCommitsNothingKeepsTheChangesAndSavesThemLater) {
  auto store = SettingsStore::Open(file_);
  // The trigger is added after Open on purpose: a store that already has an extra trigger when
  // opened is moved aside as damaged, as the ExtraTrigger case shows.
  RunSql(file_,
         "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'refused' "
         "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
  store->SetInt("accepted", 1);
  store->SetInt("refused", 2);

  LogCapture log;
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(log.ContainsError(file_.string()));
  EXPECT_TRUE(log.ContainsError("disk says no"));
  // RAISE(ABORT) undoes only the statement that hit it. An empty table therefore means that the
  // whole transaction was rolled back, including "accepted" if it had gone in first.
  EXPECT_TRUE(QuerySql(file_, "SELECT key FROM settings").empty());
  EXPECT_EQ(store->GetInt("accepted"), 1);

  // The trigger has to go before the next Open as well as before the retry, or the reader would
  // treat the file as damaged.
  RunSql(file_, "DROP TRIGGER refuse");
  // Nothing is set again before this save, so it succeeds only in writing what the failed one left
  // pending.
  EXPECT_TRUE(store->Save());
  auto reader = SettingsStore::Open(file_);
  EXPECT_EQ(reader->GetInt("accepted"), 1);
  EXPECT_EQ(reader->GetInt("refused"), 2);
}

TEST_F(SettingsStoreFileTest, RowEditedToAValueThatDoesNotFitItsKindIsReportedAndLeftInTheFile) {
  SettingsStore::Open(file_);  // makes the schema
  // Each kind is an allowed one, so the table's CHECK accepts the rows; it is the values that do
  // not fit. 4294967296 is 2^32, beyond a 32-bit int, 1e300 is beyond the float range, and 3 is
  // stored as an integer under kind 'float'.
  RunSql(file_,
         "INSERT INTO settings VALUES ('text as int', 'int', 'seven'), ('huge int', 'int', "
         "4294967296), ('int as float', 'float', 3), ('huge float', 'float', 1e300), "
         "('number as string', 'string', 5), ('good', 'int', 7)");
  LogCapture log;
  auto store = SettingsStore::Open(file_);

  for (const char* key :
       {"text as int", "huge int", "int as float", "huge float", "number as string"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store->HasKey(key));
    // One message per bad row: neither silent nor repeated.
    EXPECT_EQ(log.Count(std::string("'") + key + "'"), 1);
  }
  EXPECT_TRUE(log.ContainsError(file_.string()));
  EXPECT_EQ(store->GetInt("good"), 7);
  EXPECT_TRUE(Backups(file_.parent_path()).empty());
  // Five bad rows and one good one: loading skipped the bad rows but deleted none.
  EXPECT_EQ(QuerySql(file_, "SELECT count(*) FROM settings"), std::vector<std::string>{"6"});
}

// The progress document stored as a blob, say: nothing may replace it before it is kept.
TEST_F(SettingsStoreFileTest, FileIsCopiedAsideOnceBeforeASaveReplacesAValueThatDoesNotFitItsKind) {
  SettingsStore::Open(file_);
  // The blob passes the CHECK on `kind` but is not text, so the store cannot load it as a string.
  RunSql(file_, "INSERT INTO settings VALUES ('progress', 'string', x'7b7d'), ('good', 'int', 7)");
  auto store = SettingsStore::Open(file_);
  store->SetInt("good", 8);
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(Backups(file_.parent_path()).empty()) << "a save that leaves it alone keeps none";

  LogCapture log;
  store->SetString("progress", "{}");
  ASSERT_TRUE(store->Save());
  const std::vector<fs::path> backups = Backups(file_.parent_path());
  ASSERT_EQ(backups.size(), 1u);
  // The copy still holds the blob, which shows that it was made before the save replaced the row.
  EXPECT_EQ(QuerySql(backups[0], "SELECT typeof(value) FROM settings WHERE key = 'progress'"),
            std::vector<std::string>{"blob"});
  EXPECT_TRUE(log.ContainsError("'progress'"));
  EXPECT_TRUE(log.ContainsError(backups[0].string()));

  store->SetString("progress", "{\"again\":1}");
  ASSERT_TRUE(store->Save());
  // The value in the file is proper text by now, so replacing it again needs no further copy.
  EXPECT_EQ(Backups(file_.parent_path()).size(), 1u);
  EXPECT_EQ(SettingsStore::Open(file_)->GetString("progress"), "{\"again\":1}");
}

TEST_F(SettingsStoreFileTest, NanDoesNotBlockTheOtherChangesFromBeingSaved) {
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  // SQLite turns a bound NaN into NULL, which the NOT NULL `value` column refuses. Sent on as it
  // is, it would fail the whole save and take "good" down with it.
  store->SetFloat("bad", std::nanf(""));
  store->SetInt("good", 1);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("good"), 1);
}

// A store with enough rows to span many pages, so that cutting it damages its tree.
std::string RealStoreBytes(const fs::path& scratch) {
  {
    auto store = SettingsStore::Open(scratch);
    // 300 values of 100 bytes are 30000 bytes, more than seven pages of 4096. The keys include
    // "key0", which the damage test later expects to be gone.
    for (int i = 0; i < 300; ++i)
      store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    store->Save();
  }
  return ReadBytes(scratch);
}

// Runs the SQL on whatever is at `scratch`: with no file there SQLite creates a new database,
// while after RealStoreBytes the SQL alters a valid store.
std::string DatabaseBytes(const fs::path& scratch, const std::string& sql) {
  RunSql(scratch, sql);
  return ReadBytes(scratch);
}

// One way to damage a store: `name` becomes the test's suffix, and `bytes` returns the file's
// content, using `scratch` as a work file if it needs one.
struct DamageCase {
  const char* name;
  std::function<std::string(const fs::path& scratch)> bytes;
};

// GoogleTest finds this by argument lookup and prints the name instead of dumping the object's raw
// bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

class SettingsStoreDamageTest : public SettingsStoreFileTest,
                                public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsStoreDamageTest, FileIsMovedAsideIntactReportedOnceAndTheStoreStartsEmpty) {
  fs::create_directories(file_.parent_path());
  // The scratch file stays in the store's folder, but its name lacks ".corrupt-", so Backups does
  // not count it.
  const std::string original = GetParam().bytes(file_.parent_path() / "scratch.db");
  WriteBytes(file_, original);

  LogCapture log;
  auto store = SettingsStore::Open(file_);

  const std::vector<fs::path> backups = Backups(file_.parent_path());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadBytes(backups[0]), original);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.ContainsError(file_.string()));
  EXPECT_TRUE(log.ContainsError(backups[0].string()));
  // Several cases start from a real store that holds "key0"; its absence shows that no rows are
  // carried over from the damaged file.
  EXPECT_FALSE(store->HasKey("key0"));

  store->SetInt("after", 1);
  EXPECT_TRUE(store->Save());
  log.Clear();
  // The replacement at the same path must be an ordinary store: it opens without a message and
  // returns the saved value.
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("after"), 1);
  EXPECT_TRUE(log.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsStoreDamageTest,
    ::testing::Values(
        DamageCase{"Garbage",
                   [](const fs::path&) { return std::string(3000, '\x5a') + "not a database"; }},
        DamageCase{"CutInsideTheHeader",
                   [](const fs::path& scratch) { return RealStoreBytes(scratch).substr(0, 50); }},
        DamageCase{"CutInHalf",
                   [](const fs::path& scratch) {
                     const std::string bytes = RealStoreBytes(scratch);
                     // The header survives whole, but the file is now shorter than the page count
                     // recorded in it.
                     return bytes.substr(0, bytes.size() / 2);
                   }},
        DamageCase{"PageOverwritten",
                   [](const fs::path& scratch) {
                     std::string bytes = RealStoreBytes(scratch);
                     // Overwrites the third page, bytes 8192 to 12287. The header and file size
                     // stay as they were, so the damage shows only in the page itself.
                     bytes.replace(4096 * 2, 4096, std::string(4096, '\x7f'));
                     return bytes;
                   }},
        DamageCase{"ForeignDatabase",
                   [](const fs::path& scratch) {
                     return DatabaseBytes(scratch, "CREATE TABLE photos(name TEXT)");
                   }},
        DamageCase{"SettingsTableOfAnotherShape",
                   [](const fs::path& scratch) {
                     // The version is the expected 1 but the columns are not, so checking the
                     // version alone would let this file through.
                     return DatabaseBytes(scratch,
                                          "CREATE TABLE settings(key TEXT, value TEXT);"
                                          "PRAGMA user_version = 1");
                   }},
        // A trigger would fire on the game's writes, as it does in the failed-save test.
        DamageCase{"ExtraTrigger",
                   [](const fs::path& scratch) {
                     // Called for the store it leaves at `scratch`; the returned bytes are not
                     // needed, because the next call changes the file and reads it again.
                     RealStoreBytes(scratch);
                     return DatabaseBytes(scratch,
                                          "CREATE TRIGGER spy AFTER INSERT ON settings BEGIN "
                                          "DELETE FROM settings; END");
                   }},
        DamageCase{"ExtraTable",
                   [](const fs::path& scratch) {
                     RealStoreBytes(scratch);
                     return DatabaseBytes(scratch, "CREATE TABLE photos(name TEXT)");
                   }},
        DamageCase{"ExtraIndex",
                   [](const fs::path& scratch) {
                     RealStoreBytes(scratch);
                     return DatabaseBytes(scratch, "CREATE INDEX by_kind ON settings(kind)");
                   }},
        DamageCase{"NewerSchemaVersion",
                   [](const fs::path& scratch) {
                     RealStoreBytes(scratch);
                     // Only the version number changes, and the rows stay readable; a version the
                     // store does not know is still reason enough to move the file aside.
                     return DatabaseBytes(scratch, "PRAGMA user_version = 2");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreFileTest, SecondDamagedFileDoesNotOverwriteTheFirstBackup) {
  fs::create_directories(file_.parent_path());
  LogCapture log;
  WriteBytes(file_, "first damaged file");
  SettingsStore::Open(file_);
  // Replaces the store that the first Open put in place of the damaged file, so that the same path
  // is damaged twice.
  WriteBytes(file_, "second damaged file");
  log.Clear();
  SettingsStore::Open(file_);

  std::vector<std::string> contents;
  for (const fs::path& backup : Backups(file_.parent_path())) contents.push_back(ReadBytes(backup));
  // Directory order is unspecified, so the contents are sorted before the comparison.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
  EXPECT_EQ(log.entries().size(), 1u);
}

struct UnopenableCase {
  const char* name;
  // Makes the obstacle in the folder and returns the store path that cannot be opened.
  std::function<fs::path(const fs::path& folder)> path;
};

void PrintTo(const UnopenableCase& obstacle, std::ostream* out) {
  *out << obstacle.name;
}

// Has no fixed store path, unlike the other fixture, because each case builds its own inside the
// folder.
class SettingsStoreUnopenableTest : public ::testing::TestWithParam<UnopenableCase> {
 protected:
  TempFolder folder_;
};

TEST_P(SettingsStoreUnopenableTest, StoreRunsInMemoryAndEverySaveReportsFailure) {
  const fs::path file = GetParam().path(folder_.path());
  // symlink_status reports a missing path as a file type of its own instead of throwing, so cases
  // with nothing at the path can be compared before and after too.
  const fs::file_type before = fs::symlink_status(file).type();
  LogCapture log;
  auto store = SettingsStore::Open(file);

  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.ContainsError("'" + file.string() + "'"));
  store->SetInt("key", 5);
  EXPECT_EQ(store->GetInt("key"), 5);
  log.Clear();
  EXPECT_FALSE(store->Save());
  EXPECT_FALSE(store->Save());
  // The log was cleared after opening, so the two entries come from the two failed saves: each one
  // reports, not just the first.
  EXPECT_EQ(log.Count("'" + file.string() + "'"), 2);
  // Whatever stood in the way is left exactly as it was.
  EXPECT_EQ(fs::symlink_status(file).type(), before);
  EXPECT_TRUE(Backups(folder_.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsStoreUnopenableTest,
    ::testing::Values(UnopenableCase{"PathIsAFolder",
                                     [](const fs::path& folder) {
                                       fs::create_directory(folder / "settings.db");
                                       return folder / "settings.db";
                                     }},
                      UnopenableCase{"ParentIsAFile",
                                     [](const fs::path& folder) {
                                       // A regular file stands where the parent folder should be,
                                       // so that folder can be neither created nor entered.
                                       WriteBytes(folder / "blocker", "a file, not a folder");
                                       return folder / "blocker" / "settings.db";
                                     }},
                      UnopenableCase{"EmptyPath", [](const fs::path&) { return fs::path(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
