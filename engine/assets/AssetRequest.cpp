/*
 * Builds the text that failed asset lookups log, putting the request's description before the
 * problem.
 */
#include "engine/assets/AssetRequest.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

std::string AssetRequest::Describe() const {
  return std::string(kind) + " \"" + std::string(name) + "\" asked for by " + std::string(asker);
}

void AssetRequest::Fail(std::string_view problem) const {
  Log::Error(Describe() + ": " + std::string(problem));
}

std::string AssetRequest::CodeAt(const CodePlace& where) {
  return std::filesystem::path(where.file).filename().string() + ":" + std::to_string(where.line);
}

}  // namespace engine
