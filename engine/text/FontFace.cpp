/*
 * Opens one font file twice, as a FreeType face for bitmaps and as a HarfBuzz face for shaping and
 * line metrics, and gives both to a single owner. Shaping fonts are made on first use of a size
 * and kept until the face is destroyed. Rasterize loads a glyph into the FreeType face's glyph
 * slot, and RenderFill or RenderOutline then reads that slot, so both depend on a successful load
 * just before them.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

GlyphBitmap CopyBitmap(const FT_Bitmap& bitmap, int left, int top) {
  GlyphBitmap out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = left;
  out.top = top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  const int stride = std::abs(bitmap.pitch);
  for (int y = 0; y < out.height; ++y) {
    // A negative pitch stores the rows bottom-up.
    const int row = bitmap.pitch >= 0 ? y : out.height - 1 - y;
    // Rows are packed without gaps: with a width of 5 and a pitch of 8, five bytes are copied and
    // three padding bytes skipped.
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
                bitmap.buffer + static_cast<size_t>(row) * stride, out.width);
  }
  return out;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& path,
                                         int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), index, &face) != 0) {
    Log::Error("text: cannot open font file '" + path + "' (missing or not a font)");
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  hb_face_t* shapingFace = blob ? hb_face_create(blob, index) : nullptr;
  // The HarfBuzz face holds its own reference to the blob, so this one can go at once.
  hb_blob_destroy(blob);
  // HarfBuzz returns an empty face rather than null for data it cannot parse, so the glyph count
  // is what detects a bad file.
  if (!shapingFace || hb_face_get_glyph_count(shapingFace) == 0) {
    Log::Error("text: font file '" + path + "' has no glyphs HarfBuzz can read");
    hb_face_destroy(shapingFace);
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(library, face, shapingFace, path));
}

FontFace::FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, hb_face_t* shapingFace,
                   std::string path)
    : library_(library), face_(face), shapingFace_(shapingFace), path_(std::move(path)) {}

FontFace::~FontFace() {
  for (auto& [size, font] : shapingFonts_) hb_font_destroy(font);
  hb_face_destroy(shapingFace_);
  FT_Done_Face(face_);
}

std::string FontFace::family() const {
  return face_->family_name ? face_->family_name : "";
}

uint32_t FontFace::GlyphFor(char32_t codePoint) const {
  return FT_Get_Char_Index(face_, codePoint);
}

hb_font_t* FontFace::ShapingFont(float size) {
  // The rounded size is the key, so 16.0 and 16.004 both become 1024 and share one font.
  const long fixed = ToFixed(size);
  auto found = shapingFonts_.find(fixed);
  if (found != shapingFonts_.end()) return found->second;
  hb_font_t* font = hb_font_create(shapingFace_);
  hb_ot_font_set_funcs(font);
  hb_font_set_scale(font, static_cast<int>(fixed), static_cast<int>(fixed));
  const unsigned ppem = static_cast<unsigned>(std::lround(size));
  hb_font_set_ppem(font, ppem, ppem);
  shapingFonts_.emplace(fixed, font);
  return font;
}

FontMetrics FontFace::Metrics(float size) {
  hb_font_extents_t extents{};
  hb_font_get_h_extents(ShapingFont(size), &extents);
  // HarfBuzz reports a descender below the baseline as negative; an extent of -256 becomes a depth
  // of 4 pixels.
  return {extents.ascender / 64.0f, -extents.descender / 64.0f, extents.line_gap / 64.0f};
}

std::optional<GlyphBitmap> FontFace::Rasterize(uint32_t glyph, float size, float outlineWidth) {
  const long fixed = ToFixed(size);
  // At 72 dpi a point is one pixel, so the size is read as pixels. Embedded bitmaps are refused
  // because RenderOutline needs a contour to stroke.
  if (FT_Set_Char_Size(face_, 0, fixed, 72, 72) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    Log::Error("text: cannot load glyph " + std::to_string(glyph) + " of '" + path_ + "'");
    return std::nullopt;
  }
  auto bitmap = outlineWidth > 0.0f ? RenderOutline(outlineWidth) : RenderFill();
  if (!bitmap) {
    Log::Error("text: cannot render glyph " + std::to_string(glyph) + " of '" + path_ + "'");
  }
  return bitmap;
}

std::optional<GlyphBitmap> FontFace::RenderFill() {
  FT_GlyphSlot slot = face_->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
  return CopyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

std::optional<GlyphBitmap> FontFace::RenderOutline(float outlineWidth) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return std::nullopt;
  FT_Stroker stroker = nullptr;
  std::optional<GlyphBitmap> result;
  if (FT_Stroker_New(library_, &stroker) == 0) {
    // The stroker takes a radius, so the border lies the full outlineWidth outside the contour.
    FT_Stroker_Set(stroker, ToFixed(outlineWidth), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border only: the fill is drawn over the inside anyway.
    if (FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      // A successful conversion has replaced the glyph with a bitmap glyph, which makes the cast
      // valid. Both calls destroy the glyph they replace, leaving one to release below.
      auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
      result = CopyBitmap(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top);
    }
    FT_Stroker_Done(stroker);
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace engine
