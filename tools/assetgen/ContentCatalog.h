#pragma once

#include <string>
#include <vector>

#include "ContentFile.h"

namespace assetgen {

struct LetterEntry {
  std::string key;
  char32_t codePoint = 0;
  std::string place;
};

struct PictureEntry {
  std::string path;  // under the asset root, in pictures/
  std::string emoji;
  std::string place;
};

// The letters (each drawn as a sprite, a trace texture and a mesh, found by key) and the word
// pictures of the levels.
class ContentCatalog {
 public:
  static ContentCatalog Read(const ContentFile& content);

  const std::vector<LetterEntry>& letters() const { return letters_; }
  const std::vector<PictureEntry>& pictures() const { return pictures_; }

 private:
  void ReadLetter(const ContentFile& content, const std::string& key,
                  const ContentFile::Json& letter);
  void ReadPicture(const ContentFile& content, const std::string& key,
                   const ContentFile::Json& level);

  std::vector<LetterEntry> letters_;
  std::vector<PictureEntry> pictures_;
};

}  // namespace assetgen
