/*
 * Shapes one run at a time by refilling a single HarfBuzz buffer, then copies the glyphs out in
 * pixels, so a result outlives the next call.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

namespace engine {

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
  hb_buffer_destroy(buffer_);
}

ShapedRun TextShaper::Shape(std::u32string_view paragraph, const TextRun& run, FontFace& face,
                            float size) {
  hb_buffer_clear_contents(buffer_);
  // Clusters count from the paragraph's start: a run starting at 5 yields clusters from 5 up.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(paragraph.data()),
                      static_cast<int>(paragraph.size()), static_cast<unsigned>(run.start),
                      run.end - run.start);
  hb_buffer_set_direction(buffer_, run.rightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
  // Fills in only what is still unset, so the direction and script above survive.
  hb_buffer_guess_segment_properties(buffer_);
  hb_shape(face.ShapingFont(size), buffer_, nullptr, 0);
  ++shapeCalls_;

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  ShapedRun shaped{run, {}};
  shaped.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // Positions come in 1/64 pixel: an advance of 640 is 10 pixels.
    shaped.glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance / 64.0f,
                             positions[i].x_offset / 64.0f, positions[i].y_offset / 64.0f});
  }
  return shaped;
}

}  // namespace engine
