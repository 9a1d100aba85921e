#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFile.h"

namespace contactsheet {

// One card of the sheet: a level as the child meets it.
struct SheetCard {
  std::string level;
  std::string picture;                     // under the asset root
  std::string word;                        // Coptic
  std::vector<std::string> letterSprites;  // capital then small, under the asset root
  std::string english;
  std::string arabic;
};

// Every level on one page (picture, Coptic word, its letter in capital and small form, English
// and Arabic), for checking the generated assets by eye. Pictures are embedded in the SVG, so the
// page is one self-contained file.
class ContactSheet {
 public:
  static ContactSheet Read(const assetgen::ContentFile& content, std::filesystem::path assetRoot);

  const std::vector<SheetCard>& cards() const { return cards_; }
  // Asset files a card needs but the asset root lacks (drawn as placeholders), with the level.
  std::vector<std::string> Missing() const;
  std::string ToSvg() const;
  // Writes the SVG beside `png` and rasterises it with rsvg-convert; throws when that fails.
  void WritePng(const std::filesystem::path& png) const;

 private:
  std::string Image(const std::string& path, int x, int y, int size) const;

  std::filesystem::path assetRoot_;
  std::vector<SheetCard> cards_;
};

}  // namespace contactsheet
