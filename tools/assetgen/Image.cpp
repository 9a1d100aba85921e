/*
 * Keeps an image as one row-major buffer of four bytes per pixel, and converts it from glyph
 * coverage and to and from PNG files through stb.
 */
#include "Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace assetgen {

// Starts fully transparent. The cast comes first so that the product is computed in size_t, not
// int.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

Image Image::FromCoverage(const std::vector<std::uint8_t>& coverage, int width, int height,
                          Rgba colour) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = coverage[static_cast<std::size_t>(y) * width + x];
      image.Set(x, y, {colour.r, colour.g, colour.b, alpha});
    }
  }
  return image;
}

Image Image::LoadPng(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb return RGBA whatever the file holds, so the data is exactly as long as
  // pixels_; channels only reports the file's own count.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) throw std::runtime_error(path.string() + ": " + stbi_failure_reason());
  Image image(width, height);
  std::copy(data, data + image.pixels_.size(), image.pixels_.begin());
  stbi_image_free(data);
  return image;
}

Rgba Image::At(int x, int y) const {
  // Pixel (3, 2) of an image 10 wide starts at byte (2 * 10 + 3) * 4 = 92. The position must lie
  // inside the image, here and in Set.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba colour) {
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Image::SavePng(const std::filesystem::path& path) const {
  std::filesystem::path partial = path;
  partial += ".part";
  if (stbi_write_png(partial.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
    // Thrown before the rename, so an existing file at the path stays as it was.
    throw std::runtime_error(path.string() + ": cannot write");
  }
  std::filesystem::rename(partial, path);
}

}  // namespace assetgen
