#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::layering {

// Which module of engine/ and game/ may include which, as the module tables of docs/engine.md
// say: each row names a module and the modules it uses. A module may include its own headers,
// those of the modules it uses, and whatever those may include in turn. A row "P/*" gives every
// folder right under P the same uses, each a module of its own: siblings, never using each
// other.
class LayerRules {
 public:
  // Reads every table whose header is "| module | ... | uses |" or "| folder | ... | uses |".
  // A name in a uses column lies in the row's own top folder ("core" in a game row is
  // game/core) unless it starts with engine/ or game/. Names for which `isFolder` is false (for
  // "P/*", of P) are outside libraries and left out.
  static LayerRules Parse(std::string_view markdown,
                          const std::function<bool(const std::string&)>& isFolder);

  // The rows in table order.
  const std::vector<std::string>& rows() const { return rows_; }
  // The row that holds a module's rules: its own, or "P/*" for a folder right under P; empty
  // when there is none.
  std::string RowOf(const std::string& module) const;
  const std::vector<std::string>& Uses(const std::string& module) const;
  // The module a path belongs to: the row of its folder, or of a folder it lies in below a top
  // folder ("game/localization/rtl/X.h" is game/localization, "game/X.h" is game); empty when
  // no row covers it.
  std::string ModuleOf(std::string_view path) const;
  bool MayInclude(const std::string& from, const std::string& to) const;
  // Rows that name a module twice or use one that is not above them.
  const std::vector<std::string>& problems() const { return problems_; }

  static std::string TopFolder(std::string_view module);

 private:
  void AddRow(const std::string& module, const std::vector<std::string>& uses);
  const std::vector<std::string>& Reachable(const std::string& module) const;

  std::vector<std::string> rows_;
  std::map<std::string, std::vector<std::string>> uses_;
  std::vector<std::string> problems_;
  mutable std::map<std::string, std::vector<std::string>> reachable_;
};

}  // namespace quillora::layering
