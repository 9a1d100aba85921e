#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Palette.h"

namespace assetgen {

// Straight (not premultiplied) RGBA, rows top to bottom.
class Image {
 public:
  Image(int width, int height);
  // A flat colour whose alpha is the coverage, as glyph renders are.
  static Image FromCoverage(const std::vector<std::uint8_t>& coverage, int width, int height,
                            Rgba colour);
  // Throws naming the file when it cannot be read.
  static Image LoadPng(const std::filesystem::path& path);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);

  // Writes through a temporary file and a rename, so a reader never sees half an image.
  void SavePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace assetgen
