/*
 * Holds an image in memory with its bottom row first, and tracks which texels changed. PNG loading
 * and saving turn the rows over, since files start at the top. Pixel and region writes clip to the
 * image and mark what they touched; TakeDirty hands that area over, so an upload can be limited to
 * it.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
  // Atomic, so textures made on different threads still get different ids; counting starts at 1.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

TexelRect TexelRect::Union(const TexelRect& other) const {
  // An empty rectangle must not count as a place: plain minimums would stretch {0, 0, 0, 0} and
  // {5, 5, 6, 6} to {0, 0, 6, 6}.
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
          std::max(y1, other.y1)};
}

// Negative sizes become 0. The pixels start zeroed and the whole image starts dirty.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      id_(NextTextureId()),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0),
      dirty_{0, 0, width_, height_} {}

std::shared_ptr<Texture> Texture::DecodePng(std::string_view bytes, std::string_view source) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why rows are width * 4 bytes;
  // `channels` only reports the file's own count.
  stbi_uc* data =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Cannot load image " + std::string(source) + ": " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // PNG rows go top down; ours go bottom up.
  for (int y = 0; y < height; ++y) {
    // In an image 3 rows high, file row 0 lands in row 2. Nothing is marked, as a new texture is
    // already wholly dirty.
    std::memcpy(texture->pixels_.data() + texture->RowOffset(height - 1 - y), data + y * rowBytes,
                rowBytes);
  }
  stbi_image_free(data);
  return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  if (format_ != TextureFormat::Rgba8 || width_ == 0 || height_ == 0) {
    Log::Error("Cannot write " + file.string() + ": only non-empty RGBA images are written");
    return false;
  }
  const int stride = width_ * 4;
  // Start at the top row and step down through memory.
  const uint8_t* top = row(height_ - 1);
  if (!stbi_write_png(file.c_str(), width_, height_, 4, top, -stride)) {
    Log::Error("Cannot write image " + file.string());
    return false;
  }
  return true;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = row(y) + static_cast<size_t>(x) * bytesPerPixel();
  // Coverage8 stores alpha alone, so it reads back as white with that alpha, whatever colour was
  // set.
  if (format_ == TextureFormat::Coverage8) return {255, 255, 255, p[0]};
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + RowOffset(y) + static_cast<size_t>(x) * bytesPerPixel();
  if (format_ == TextureFormat::Coverage8) {
    p[0] = color.a;
  } else {
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
  }
  MarkDirty({x, y, x + 1, y + 1});
}

void Texture::Fill(Color32 color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
  }
}

void Texture::WriteRegion(int x, int y, int width, int height, const uint8_t* source,
                          std::ptrdiff_t stride) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x1 <= x0 || y1 <= y0) return;
  const size_t bytes = static_cast<size_t>(x1 - x0) * bytesPerPixel();
  for (int row = y0; row < y1; ++row) {
    // Skips the source texels that were clipped off. Writing 5 texels wide at x = -2 gives x0 = 0
    // and x1 = 3 on a wide enough image: the first 2 are skipped and 3 are copied.
    const uint8_t* from = source + (row - y) * stride + (x0 - x) * bytesPerPixel();
    std::memcpy(pixels_.data() + RowOffset(row) + static_cast<size_t>(x0) * bytesPerPixel(), from,
                bytes);
  }
  MarkDirty({x0, y0, x1, y1});
}

TexelRect Texture::TakeDirty() {
  // Taking also resets, so a change is handed to one caller only.
  TexelRect taken = dirty_;
  dirty_ = {};
  return taken;
}

}  // namespace engine
