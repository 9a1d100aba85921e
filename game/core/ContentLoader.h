#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ContentFault.h"
#include "game/core/CopticDatabase.h"

namespace com::Orblin::Verdanta::Core {

// Reads the content file (assets/content/coptic.json) into a CopticDatabase, keeping the
// authored order. Every shape fault is collected with its place; what could be read is kept.
class ContentLoader {
 public:
  struct Result {
    // Present when the file is a JSON object; it holds every entry that could be read.
    std::optional<CopticDatabase> database;
    std::vector<ContentFault> faults;

    bool ok() const { return database.has_value() && faults.empty(); }
  };

  static Result Load(const std::filesystem::path& path);
  // `fileName` names the text in the faults.
  static Result Parse(std::string_view text, const std::string& fileName);
};

}  // namespace com::Orblin::Verdanta::Core
