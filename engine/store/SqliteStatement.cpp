/*
 * Wraps the life of one SQLite statement: prepare, bind, step, read columns, finalize. A failed
 * prepare does not throw but leaves statement_ null, and Step and Run then report failure, so
 * callers can check just the result of running.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the
  // statement runs.
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::Bind(int index, std::int64_t number) {
  sqlite3_bind_int64(statement_, index, number);
}

void SqliteStatement::Bind(int index, double number) {
  sqlite3_bind_double(statement_, index, number);
}

int SqliteStatement::Step() {
  return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

bool SqliteStatement::Run() {
  int result = Step();
  while (result == SQLITE_ROW) result = Step();
  return result == SQLITE_DONE;
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, because fetching may convert the value and change its
  // length. NULL reads as an empty string.
  const auto* text = sqlite3_column_text(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

}  // namespace engine
