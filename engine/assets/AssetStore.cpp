/*
 * Finds files by asset name across an ordered list of root folders and returns their bytes. Names
 * are checked before they are joined to a root, which keeps lookups inside the roots. Read reports
 * its failures through the request, while Exists and List stay quiet.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

namespace engine {
namespace {

// Names come back relative to the root, not to the folder, so they can be passed straight to Read.
// A missing folder sets the error at construction and gives an empty list; an error during the
// walk ends it and keeps what was found.
std::vector<std::string> FilesUnder(const std::filesystem::path& root,
                                    const std::filesystem::path& folder) {
  std::vector<std::string> found;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator
           it(root / folder, std::filesystem::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored))
      found.push_back(it->path().lexically_relative(root).generic_string());
  }
  // Directory iteration order is unspecified, so sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// Why the name breaks the rule, or nothing.
std::optional<std::string> Fault(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.front() == '/') return "it is an absolute path";
  if (name.find('\\') != std::string_view::npos) return "it has a backslash (folders go with '/')";
  // The bound is inclusive so that a trailing slash is caught: for "a/" the first part is "a",
  // start becomes 2, equal to the size, and the next part is empty. For "a/b" start ends at 4,
  // past the size of 3, and the loop stops.
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty()) return "it has an empty part";
    if (part == "." || part == "..") return "it has a \"" + std::string(part) + "\" part";
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AssetStore::NameProblem(std::string_view name) {
  const auto fault = Fault(name);
  if (!fault) return std::nullopt;
  return "\"" + std::string(name) + "\" is not an asset name: " + *fault;
}

std::optional<std::filesystem::path> AssetStore::Locate(std::string_view name) const {
  if (NameProblem(name)) return std::nullopt;
  for (const auto& root : roots_) {
    std::error_code error;
    // The error overload makes an unreadable root count as not having the file instead of
    // throwing.
    if (std::filesystem::is_regular_file(root / name, error)) return root / name;
  }
  return std::nullopt;
}

std::optional<Asset> AssetStore::Read(std::string_view name, const AssetRequest& request) const {
  if (auto problem = NameProblem(name)) {
    request.Fail(*problem);
    return std::nullopt;
  }
  const auto file = Locate(name);
  if (!file) {
    request.Fail("no " + std::string(name) + " in " + RootList());
    return std::nullopt;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(*file, error);
  // On failure file_size returns the largest possible value, so the size must not be used for the
  // allocation then.
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream in(*file, std::ios::binary);
  // A failed open or a file shorter than its reported size also fails this read; an empty file
  // passes with zero bytes.
  if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    request.Fail(file->string() + " cannot be read");
    return std::nullopt;
  }
  return Asset{std::move(bytes), file->string()};
}

bool AssetStore::Exists(std::string_view name) const {
  return Locate(name).has_value();
}

std::vector<std::string> AssetStore::List(std::string_view folder) const {
  if (!folder.empty() && NameProblem(folder)) return {};
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  for (const auto& root : roots_) {
    for (std::string& name : FilesUnder(root, folder)) {
      // A name already seen in an earlier root is skipped, matching the root Locate would pick.
      // The set keeps its own copy, so moving the string afterwards is fine.
      if (seen.insert(name).second) names.push_back(std::move(name));
    }
  }
  return names;
}

std::string AssetStore::RootList() const {
  if (roots_.empty()) return "no asset folder";
  std::string list;
  for (const auto& root : roots_) list += (list.empty() ? "" : ", ") + root.string();
  return list;
}

}  // namespace engine
