/*
 * Draws one emoji from a colour bitmap font into a square image. Render picks the font's largest
 * bitmap size, lets HarfBuzz turn the text into a single glyph, and has FreeType load that glyph's
 * bitmap. The pixels are scaled with premultiplied alpha, converted back to straight alpha and
 * centred. Text that does not shape to one glyph, or a glyph without a colour bitmap, ends in an
 * exception.
 */
#include "EmojiRenderer.h"

#include <hb-ft.h>
#include <hb.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// The share of the image the longer side fills. For size 256 and a 128 by 128 bitmap, the scale is
// 0.92 * 256 / 128 = 1.84, giving 236 pixels and a margin of 10 on each side.
constexpr double kFill = 0.92;

// One overload per handle type lets the same deleter serve both unique_ptrs below.
struct HbDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// An emoji may be several code points that the font joins into one glyph, so the text has to be
// shaped; looking up a single character would not find it.
FT_UInt SingleGlyph(const FontFace& font, std::string_view emoji) {
  std::unique_ptr<hb_font_t, HbDeleter> hbFont(hb_ft_font_create_referenced(font.face()));
  std::unique_ptr<hb_buffer_t, HbDeleter> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0,
                     static_cast<int>(emoji.size()));
  // Sets script, language and direction from the text, which shaping needs.
  hb_buffer_guess_segment_properties(buffer.get());
  // Drops invisible characters such as variation selectors from the result, which would otherwise
  // add to the glyph count.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(hbFont.get(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // After shaping, codepoint holds a glyph index, not a character; index 0 means the font has no
  // such glyph.
  if (count != 1 || glyphs[0].codepoint == 0) {
    throw std::runtime_error("\"" + std::string(emoji) + "\" is not one emoji of " +
                             font.path().string() + " (" + std::to_string(count) + " glyphs)");
  }
  return glyphs[0].codepoint;
}

// The bitmap as premultiplied RGBA (the font stores premultiplied BGRA).
std::vector<std::uint8_t> PremultipliedRgba(const FT_Bitmap& bitmap) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bitmap.width) * bitmap.rows * 4);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // Rows are pitch bytes apart, which may include padding and may be negative in FreeType, hence
    // the signed type.
    const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
      out[0] = row[x * 4 + 2];
      out[1] = row[x * 4 + 1];
      out[2] = row[x * 4 + 0];
      out[3] = row[x * 4 + 3];
    }
  }
  return rgba;
}

// Divides the alpha out again, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. The limit of 255 is needed because the resize filter can overshoot and leave a
// channel above its alpha.
std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
  if (alpha == 0) return 0;
  return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Image EmojiRenderer::Render(const FontFace& font, std::string_view emoji, int size) {
  FT_Face face = font.face();
  // A bitmap font comes in fixed sizes; the tallest gives the scaling the most detail. The size
  // has to be selected before the glyph is loaded.
  if (face->num_fixed_sizes > 0) {
    int largest = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
      if (face->available_sizes[i].height > face->available_sizes[largest].height) largest = i;
    }
    FT_Select_Size(face, largest);
  }
  const FT_UInt glyph = SingleGlyph(font, emoji);
  // The order matters: the bitmap is valid only after loading and rendering succeed. The pixel
  // format is checked because PremultipliedRgba reads four bytes per pixel.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::runtime_error(font.path().string() + ": no colour bitmap for \"" +
                             std::string(emoji) + "\"");
  }
  // Belongs to the face and lasts until the next glyph is loaded.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const std::vector<std::uint8_t> source = PremultipliedRgba(bitmap);
  const double scale = kFill * size / std::max(bitmap.width, bitmap.rows);
  // At least one pixel, so that a very narrow glyph does not round to nothing.
  const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * height * 4);
  // Four channels with alpha at index 3. Filtering premultiplied values keeps the colour of
  // transparent pixels from bleeding into the edges.
  stbir_resize_uint8_generic(source.data(), static_cast<int>(bitmap.width),
                             static_cast<int>(bitmap.rows), static_cast<int>(bitmap.width) * 4,
                             scaled.data(), width, height, width * 4, 4, 3,
                             STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                             STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_SRGB, nullptr);
  Image image(size, size);
  // Never negative, since kFill is below 1. An odd remainder leaves the extra pixel on the right,
  // and likewise at the bottom.
  const int left = (size - width) / 2;
  const int top = (size - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &scaled[(static_cast<std::size_t>(y) * width + x) * 4];
      image.Set(
          left + x, top + y,
          {Unpremultiply(p[0], p[3]), Unpremultiply(p[1], p[3]), Unpremultiply(p[2], p[3]), p[3]});
    }
  }
  return image;
}

}  // namespace assetgen
