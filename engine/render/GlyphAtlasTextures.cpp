/*
 * Mirrors each atlas page in a texture at the same index. Sync creates a texture when a page first
 * appears, copies just the dirty rectangle after that, and then has the atlas clear its mark. Copy
 * flips the rows on the way.
 */
#include "engine/render/GlyphAtlasTextures.h"

#include <algorithm>

namespace engine {

void GlyphAtlasTextures::Sync() {
  for (int index = 0; index < atlas_.pageCount(); ++index) {
    const AtlasPage& page = atlas_.page(index);
    if (index >= static_cast<int>(pages_.size())) {
      pages_.push_back(std::make_shared<Texture>(page.size, page.size, TextureFormat::Coverage8));
      Copy(page, {0, 0, page.size, page.size}, *pages_.back());
    } else if (!page.dirty.empty()) {
      Copy(page, page.dirty, *pages_[index]);
    }
    atlas_.ClearDirty(index);
  }
}

std::shared_ptr<Texture> GlyphAtlasTextures::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
  return pages_[index];
}

void GlyphAtlasTextures::Copy(const AtlasPage& page, const DirtyRect& rect, Texture& texture) {
  const int x0 = std::clamp(rect.x0, 0, page.size), x1 = std::clamp(rect.x1, 0, page.size);
  const int y0 = std::clamp(rect.y0, 0, page.size), y1 = std::clamp(rect.y1, 0, page.size);
  if (x1 <= x0 || y1 <= y0) return;
  // Atlas rows go top down: its last dirty row is the texture's first.
  const uint8_t* lastRow = page.pixels.data() + static_cast<size_t>(y1 - 1) * page.size + x0;
  // The negative stride walks up the atlas from the last dirty row. For a page of 256 with rows 10
  // to 19 dirty, y1 is 20 and texture rows 236 to 245 are written.
  texture.WriteRegion(x0, page.size - y1, x1 - x0, y1 - y0, lastRow, -page.size);
}

}  // namespace engine
