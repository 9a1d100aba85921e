#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_face_t;
struct hb_font_t;

namespace engine {

// Line metrics in pixels; descender is the (positive) depth below the baseline.
struct FontMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  float lineGap = 0.0f;
};

// 8-bit coverage, rows top to bottom; left/top place it against the pen on the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> pixels;
};

// Pixels in FreeType's and HarfBuzz's 26.6 fixed point, the unit sizes are keyed by.
inline long ToFixed(float pixels) {
  return std::lround(pixels * 64.0f);
}

// One font file: FreeType rasterises it, HarfBuzz shapes with it (one shaping font per size).
class FontFace {
 public:
  // Null (and an error in the log naming the file) when the file is missing or not a font.
  static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& path,
                                        int index = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }
  std::string family() const;

  // 0 when the face has no glyph for the code point.
  uint32_t GlyphFor(char32_t codePoint) const;
  bool Covers(char32_t codePoint) const { return GlyphFor(codePoint) != 0; }

  // Positions come out in 1/64 pixel.
  hb_font_t* ShapingFont(float size);
  FontMetrics Metrics(float size);
  // Empty when FreeType cannot load or render the glyph (a broken font; logged).
  std::optional<GlyphBitmap> Rasterize(uint32_t glyph, float size, float outlineWidth);

 private:
  FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, hb_face_t* shapingFace, std::string path);
  std::optional<GlyphBitmap> RenderFill();
  std::optional<GlyphBitmap> RenderOutline(float outlineWidth);

  FT_LibraryRec_* library_;
  FT_FaceRec_* face_;
  hb_face_t* shapingFace_;
  std::string path_;
  std::map<long, hb_font_t*> shapingFonts_;  // by size in 1/64 pixel
};

}  // namespace engine
