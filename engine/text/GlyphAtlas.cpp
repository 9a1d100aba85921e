/*
 * Packs glyph bitmaps into square pages and remembers the place of each under its key. Add
 * reserves a padded cell, copies the pixels in and widens the page's dirty rectangle, which grows
 * until ClearDirty resets it. Cells are handed out left to right on shelves stacked from the top,
 * and are never given back.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Empty pixels around each glyph keep bilinear sampling from bleeding into neighbours.
constexpr int kPadding = 1;

}  // namespace

// Every field that equality compares is mixed in, so equal keys hash alike; the shifts make the
// order of the fields matter.
std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
  std::size_t hash = std::hash<int>()(key.face);
  for (std::size_t part :
       {std::size_t(key.glyph), std::size_t(key.size), std::size_t(key.outline)}) {
    hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  }
  return hash;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
  auto found = glyphs_.find(key);
  return found == glyphs_.end() ? nullptr : &found->second;
}

const AtlasGlyph& GlyphAtlas::Add(const GlyphKey& key, const GlyphBitmap& bitmap) {
  AtlasGlyph glyph;
  // Padding counts on both sides: on a 1024 page a bitmap 1022 pixels wide still fits, one of 1023
  // does not.
  const bool fits =
      bitmap.width + 2 * kPadding <= pageSize_ && bitmap.height + 2 * kPadding <= pageSize_;
  if (!fits) {
    Log::Error("text: glyph " + std::to_string(key.glyph) + " of face " + std::to_string(key.face) +
               " is " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
               " px, larger than an atlas page of " + std::to_string(pageSize_) +
               " px; it is not drawn");
  } else if (bitmap.width > 0 && bitmap.height > 0) {
    glyph = Reserve(bitmap.width, bitmap.height);
    Blit(glyph, bitmap);
  }
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  // References to unordered_map elements survive rehashing, so the result stays valid while later
  // glyphs are added. Adding an existing key overwrites its entry, but the old cell stays
  // occupied.
  return glyphs_.insert_or_assign(key, glyph).first->second;
}

AtlasGlyph GlyphAtlas::Reserve(int width, int height) {
  AtlasGlyph slot;
  // Just the last page is tried; once a new page is opened, room left on earlier ones is not used
  // again.
  if (pages_.empty() || !ReserveOnPage(pages_.back(), width, height, slot)) {
    PageState& fresh = pages_.emplace_back();
    fresh.page.size = pageSize_;
    fresh.page.pixels.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
    // This succeeds on an empty page because Add has already checked that the padded cell fits.
    ReserveOnPage(fresh, width, height, slot);
  }
  slot.page = pageCount() - 1;
  return slot;
}

bool GlyphAtlas::ReserveOnPage(PageState& state, int width, int height, AtlasGlyph& out) {
  const int cellWidth = width + 2 * kPadding;
  const int cellHeight = height + 2 * kPadding;
  // The lowest shelf that takes the cell wastes the least height.
  Shelf* best = nullptr;
  for (Shelf& shelf : state.shelves) {
    // For a cell 12 high, a shelf of 14 is preferred to one of 20, provided the width still fits.
    if (shelf.height >= cellHeight && shelf.usedWidth + cellWidth <= pageSize_ &&
        (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (!best) {
    if (state.shelvesHeight + cellHeight > pageSize_) return false;
    // A new shelf is exactly as high as its first cell. On an empty page a 10x12 glyph gets a
    // 12x14 cell and lands at (1, 1); the next one on that shelf starts at x = 13.
    best = &state.shelves.emplace_back(Shelf{state.shelvesHeight, cellHeight, 0});
    state.shelvesHeight += cellHeight;
  }
  out.x = best->usedWidth + kPadding;
  out.y = best->y + kPadding;
  out.width = width;
  out.height = height;
  best->usedWidth += cellWidth;
  return true;
}

void GlyphAtlas::Blit(const AtlasGlyph& slot, const GlyphBitmap& bitmap) {
  AtlasPage& page = pages_[slot.page].page;
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(page.pixels.data() + static_cast<std::size_t>(slot.y + row) * page.size + slot.x,
                bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width);
  }
  DirtyRect& dirty = page.dirty;
  // The padding is left out, as it keeps the zeros the page was filled with.
  const DirtyRect written{slot.x, slot.y, slot.x + slot.width, slot.y + slot.height};
  dirty = dirty.empty() ? written
                        : DirtyRect{std::min(dirty.x0, written.x0), std::min(dirty.y0, written.y0),
                                    std::max(dirty.x1, written.x1), std::max(dirty.y1, written.y1)};
}

}  // namespace engine
