#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/FontChain.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Lays out UTF-8 text into glyph quads over a glyph atlas. Layouts are cached by text, style
// and box, so a steady frame shapes and rasterises nothing.
class TextEngine {
 public:
  static constexpr std::size_t kDefaultCacheCapacity = 1024;

  // The chain's FontLibrary must outlive the engine.
  explicit TextEngine(FontChain fonts, int atlasPageSize = 1024,
                      std::size_t cacheCapacity = kDefaultCacheCapacity);

  // boxWidth <= 0: no wrapping and alignment against the widest line; boxHeight <= 0: the
  // text's own height. The reference stays valid until the next Layout or ClearCache call.
  const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float boxWidth,
                           float boxHeight);
  // Drops the cached layouts; the atlas keeps its glyphs.
  void ClearCache();

  const FontChain& fonts() const { return fonts_; }
  GlyphAtlas& atlas() { return atlas_; }
  const GlyphAtlas& atlas() const { return atlas_; }
  long shapeCalls() const { return shaper_.shapeCalls(); }
  long rasterizeCalls() const { return rasterizeCalls_; }
  std::size_t cachedLayouts() const { return cache_.size(); }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    TextLayout layout;
    std::list<const Key*>::iterator age;
  };

  TextLayout Build(std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight);
  void AddQuads(TextLayout& layout, const TextStyle& style, bool outline);
  const AtlasGlyph& GlyphFor(const GlyphKey& key);
  void EvictOldest();

  FontChain fonts_;
  TextShaper shaper_;
  GlyphAtlas atlas_;
  std::size_t cacheCapacity_;
  std::unordered_map<Key, Entry, KeyHash> cache_;
  std::list<const Key*> ages_;  // most recently used first
  long rasterizeCalls_ = 0;
};

}  // namespace engine
