/*
 * Loads the JSON content and gives checked access to its members. Load reads the file and passes
 * it to Parse, which makes sure the top level is an object; the accessors then look up one field
 * at a time. The caller passes along the place of the node it is reading, and each check that
 * fails goes through Fail, which puts the file name and that place into a ContentError.
 */
#include "ContentFile.h"

#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

// Builds a JSON pointer; an empty place stands for the root, so "" and "letters" give "/letters".
std::string Join(std::string_view place, std::string_view field) {
  return std::string(place) + "/" + std::string(field);
}

// A backslash is refused because Windows reads it as a separator, which would let one segment hide
// several.
bool SafeSegment(std::string_view segment) {
  return !segment.empty() && segment != "." && segment != ".." &&
         segment.find('\\') == std::string_view::npos;
}

// Checks the path segment by segment. "pictures/../x.png" fails at its second segment; a double or
// trailing slash fails because it leaves an empty one.
bool SafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    // For the last segment slash is npos; the length is then larger than what remains, and substr
    // stops at the end.
    if (!SafeSegment(path.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace

ContentFile::ContentFile(Json root, std::string fileName)
    : root_(std::move(root)), fileName_(std::move(fileName)) {}

ContentFile ContentFile::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string() + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

ContentFile ContentFile::Parse(std::string_view text, std::string fileName) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw ContentError(fileName + ": " + error.what());
  }
  // Built before the check so that Fail can name the file. The constructor is private, so a
  // ContentFile handed out by Parse has an object as its root.
  ContentFile file(std::move(root), std::move(fileName));
  if (!file.root_.is_object()) file.Fail("", "the top level is not an object");
  return file;
}

void ContentFile::Fail(std::string_view place, std::string_view what) const {
  throw ContentError(fileName_ + ": " + (place.empty() ? "/" : std::string(place)) + ": " +
                     std::string(what));
}

// Returns a reference into the tree, valid as long as the node is. Looking up a field in a node
// that is not an object finds nothing, so that is reported as missing too.
const ContentFile::Json& ContentFile::Object(const Json& node, std::string_view field,
                                             std::string_view place) const {
  const auto it = node.find(field);
  if (it == node.end()) Fail(Join(place, field), "missing");
  if (!it->is_object()) Fail(Join(place, field), "is not an object");
  return *it;
}

std::string ContentFile::String(const Json& node, std::string_view field,
                                std::string_view place) const {
  const auto it = node.find(field);
  if (it == node.end()) Fail(Join(place, field), "missing");
  if (!it->is_string()) Fail(Join(place, field), "is not a string");
  return it->get<std::string>();
}

std::string ContentFile::OptionalString(const Json& node, std::string_view field,
                                        std::string_view place) const {
  const auto it = node.find(field);
  if (it == node.end() || it->is_null()) return {};
  if (!it->is_string()) Fail(Join(place, field), "is not a string or null");
  return it->get<std::string>();
}

std::string ContentFile::AssetPath(const Json& node, std::string_view field, std::string_view place,
                                   std::string_view folder, std::string_view extension) const {
  const std::string path = String(node, field, place);
  const std::string prefix = std::string(folder) + "/";
  // The length check demands a name between folder and extension: "pictures/.png" matches both,
  // but its 13 characters are no more than 9 + 4, so it fails.
  if (!SafeRelativePath(path) || !path.starts_with(prefix) || !path.ends_with(extension) ||
      path.size() <= prefix.size() + extension.size()) {
    Fail(Join(place, field),
         "\"" + path + "\" is not a " + std::string(extension) + " file path under " + prefix);
  }
  return path;
}

// Without '/' and '.', a key can neither change the folder nor the extension of the names built
// from it. Non-ASCII letters are refused as well.
void ContentFile::CheckKey(std::string_view key, std::string_view place) const {
  const bool valid = !key.empty() && key.find_first_not_of(
                                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                         "0123456789_-") == std::string_view::npos;
  if (!valid)
    Fail(place, "key \"" + std::string(key) + "\" may hold only letters, digits, _ and -");
}

}  // namespace assetgen
