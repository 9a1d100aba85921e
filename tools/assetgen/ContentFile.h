#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

// A content problem; the message names the file and the place in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The content database as the generators read it, with checked access: every failure names the
// file and the JSON pointer of the place.
class ContentFile {
 public:
  using Json = nlohmann::ordered_json;

  static ContentFile Load(const std::filesystem::path& path);
  static ContentFile Parse(std::string_view text, std::string fileName);

  const Json& root() const { return root_; }
  const std::string& fileName() const { return fileName_; }

  [[noreturn]] void Fail(std::string_view place, std::string_view what) const;
  // The object member `field` of `node`; a missing or mistyped member fails.
  const Json& Object(const Json& node, std::string_view field, std::string_view place) const;
  std::string String(const Json& node, std::string_view field, std::string_view place) const;
  // An optional string: absent or null give "".
  std::string OptionalString(const Json& node, std::string_view field,
                             std::string_view place) const;
  // A path under the asset root that must lie in `folder` and end in `extension`: it is where a
  // file gets written, so nothing may lead out of the output folder.
  std::string AssetPath(const Json& node, std::string_view field, std::string_view place,
                        std::string_view folder, std::string_view extension) const;
  // A letter key becomes a file name: letters, digits, '_' and '-' only.
  void CheckKey(std::string_view key, std::string_view place) const;

 private:
  ContentFile(Json root, std::string fileName);

  Json root_;
  std::string fileName_;
};

}  // namespace assetgen
