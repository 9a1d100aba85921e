#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, finalized when it goes. Values are always bound, never spliced into
// the SQL text. On failure the connection's sqlite3_errmsg tells why.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool prepared() const { return statement_ != nullptr; }

  // Parameters count from 1, as in the SQL text (?1, ?2, ...).
  void Bind(int index, std::string_view text);
  void Bind(int index, std::int64_t number);
  void Bind(int index, double number);

  // Returns SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end; true when the statement finished without error.
  bool Run();
  // Clears the bindings and makes the statement ready to run again.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
