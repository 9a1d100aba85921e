#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

enum class TextureFormat {
  Rgba8,     // four bytes a pixel, straight alpha
  Coverage8  // one byte a pixel, drawn as white with that alpha (glyphs)
};

// A rectangle of texels changed since the renderer last uploaded the texture (x1 <= x0: none).
struct TexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  // The smallest rectangle holding both.
  TexelRect Union(const TexelRect& other) const;
};

// Pixels kept on the CPU, readable and writable, with row 0 at the bottom (as the GPU and
// glReadPixels count them). The renderer uploads what changed since it last drew the texture.
class Texture {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);

  // A PNG's bytes as RGBA8; nothing (and `source` and the reason logged) when they are no PNG.
  static std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string_view source);
  // Writes RGBA8 pixels as a PNG, top row first; false (logged) when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
  // Unique for the life of the process: how renderers key their GPU copies.
  uint64_t id() const { return id_; }
  // Sampled past its edges as copies of itself (a scrolling background) instead of its edge.
  bool repeat() const { return repeat_; }
  void SetRepeat(bool repeat) { repeat_ = repeat; }

  // (x, y) from the bottom left. Outside the texture: GetPixel gives clear black and SetPixel
  // does nothing. A coverage texture reads as white with the coverage as alpha.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  Color GetPixelColor(int x, int y) const { return Color::FromColor32(GetPixel(x, y)); }
  void Fill(Color32 color);
  // Copies rows of `width` pixels (bytesPerPixel() each), `stride` bytes apart (negative to
  // walk a top-down image upwards), into the rectangle at (x, y), bottom row first; the part
  // outside the texture is dropped.
  void WriteRegion(int x, int y, int width, int height, const uint8_t* source,
                   std::ptrdiff_t stride);

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  const uint8_t* row(int y) const { return pixels_.data() + RowOffset(y); }

  // What changed since the last TakeDirty; a new texture is dirty all over.
  const TexelRect& dirty() const { return dirty_; }
  TexelRect TakeDirty();

 private:
  size_t RowOffset(int y) const { return static_cast<size_t>(y) * width_ * bytesPerPixel(); }
  void MarkDirty(const TexelRect& rect) { dirty_ = dirty_.Union(rect); }

  int width_;
  int height_;
  TextureFormat format_;
  uint64_t id_;
  bool repeat_ = false;
  std::vector<uint8_t> pixels_;
  TexelRect dirty_;
};

}  // namespace engine
