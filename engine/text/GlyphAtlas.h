#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

// Sizes are in 1/64 pixel so that equal styles give equal keys.
struct GlyphKey {
  int face = 0;
  uint32_t glyph = 0;
  long size = 0;
  long outline = 0;  // 0: the fill; otherwise the outline of that width

  bool operator==(const GlyphKey&) const = default;
};

// Where a glyph sits in the atlas. width == 0 means nothing to draw (a space, or a glyph that
// could not be rendered or packed).
struct AtlasGlyph {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;  // pen to the bitmap's left edge
  int top = 0;   // baseline to the bitmap's top edge, up
};

// The part of a page written since the renderer last uploaded it (x1 <= x0: clean).
struct DirtyRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Square pages of 8-bit coverage, row 0 at the top.
struct AtlasPage {
  int size = 0;
  std::vector<uint8_t> pixels;
  DirtyRect dirty;
};

// Shelf-packed glyph bitmaps on CPU-side pages; the renderer uploads what is dirty.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024);

  const AtlasGlyph* Find(const GlyphKey& key) const;
  // Packs the bitmap and remembers it under key. A bitmap larger than a page is logged and
  // stored as empty, so it is not rendered again on every layout.
  const AtlasGlyph& Add(const GlyphKey& key, const GlyphBitmap& bitmap);

  int pageSize() const { return pageSize_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& page(int index) const { return pages_[index].page; }
  void ClearDirty(int page) { pages_[page].page.dirty = {}; }
  std::size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  struct PageState {
    AtlasPage page;
    std::vector<Shelf> shelves;
    int shelvesHeight = 0;
  };
  struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  // Top-left of a free cell of that size on the last page, opening a page when it is full.
  AtlasGlyph Reserve(int width, int height);
  bool ReserveOnPage(PageState& state, int width, int height, AtlasGlyph& out);
  void Blit(const AtlasGlyph& slot, const GlyphBitmap& bitmap);

  int pageSize_;
  std::vector<PageState> pages_;
  std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace engine
