#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

// The pages of a glyph atlas as coverage textures. Only the part of a page written since the
// last sync is copied (and so uploaded). Whoever owns the text engine owns one of these beside
// it; the atlas must outlive it.
class GlyphAtlasTextures {
 public:
  explicit GlyphAtlasTextures(GlyphAtlas& atlas) : atlas_(atlas) {}

  // Copies what changed on every page since the last call.
  void Sync();
  // The page's texture as of the last Sync (none for a page not seen yet). Texture rows go
  // bottom up, so an atlas v becomes 1 - v.
  std::shared_ptr<Texture> Page(int index) const;
  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  static void Copy(const AtlasPage& page, const DirtyRect& rect, Texture& texture);

  GlyphAtlas& atlas_;
  std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace engine
