/*
 * Turns text into textured quads and remembers the results. Layout looks in the cache first; on a
 * miss Build decodes the text, has LayoutBuilder place the glyphs, and AddQuads gives each visible
 * one a quad, with GlyphFor rasterising those the atlas lacks. Cached quads hold atlas positions,
 * so they rely on glyphs staying where they were packed. cache_ and ages_ describe the same
 * entries and must change together.
 */
#include "engine/text/TextEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/text/LayoutBuilder.h"

namespace engine {
namespace {

// The running hash is mixed into each step, so the order of the parts matters: a 200 by 100 box
// and a 100 by 200 box normally hash differently.
void Combine(std::size_t& hash, std::size_t part) {
  hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

// -0 and +0 compare equal, so they must hash alike.
void CombineFloat(std::size_t& hash, float value) {
  Combine(hash, value == 0.0f ? 0u : std::bit_cast<uint32_t>(value));
}

// Every box that is not a positive size means "no box"; one key for all of them keeps a NaN
// from missing the cache on every frame.
float BoxSide(float side) {
  // A NaN fails the comparison and becomes 0, as does -5; infinity passes through.
  return side > 0.0f ? side : 0.0f;
}

void CombineColor(std::size_t& hash, const TextColor& color) {
  for (float channel : {color.r, color.g, color.b, color.a}) CombineFloat(hash, channel);
}

}  // namespace

// Equal keys must give equal hashes, so only fields that Key's equality compares may go in.
// Leaving one out would merely cause more collisions.
std::size_t TextEngine::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>()(key.text);
  const TextStyle& style = key.style;
  for (float value :
       {style.size, style.lineSpacing, style.outlineWidth, key.boxWidth, key.boxHeight}) {
    CombineFloat(hash, value);
  }
  CombineColor(hash, style.color);
  CombineColor(hash, style.outlineColor);
  Combine(hash, static_cast<std::size_t>(style.horizontal) * 16 +
                    static_cast<std::size_t>(style.vertical) * 2 + (style.wrap ? 1 : 0));
  // Adding 1 keeps a direction whose value is 0 apart from no direction at all.
  Combine(hash, style.baseDirection ? 1 + static_cast<std::size_t>(*style.baseDirection) : 0);
  return hash;
}

TextEngine::TextEngine(FontChain fonts, int atlasPageSize, std::size_t cacheCapacity)
    : fonts_(std::move(fonts)), atlas_(atlasPageSize), cacheCapacity_(cacheCapacity) {}

const TextLayout& TextEngine::Layout(std::string_view utf8, const TextStyle& style, float boxWidth,
                                     float boxHeight) {
  boxWidth = BoxSide(boxWidth);
  boxHeight = BoxSide(boxHeight);
  Key key{std::string(utf8), style, boxWidth, boxHeight};
  auto found = cache_.find(key);
  if (found != cache_.end()) {
    // splice moves the node without copying it, so the iterator stored in the entry stays valid.
    ages_.splice(ages_.begin(), ages_, found->second.age);
    return found->second.layout;
  }
  TextLayout layout = Build(utf8, style, boxWidth, boxHeight);
  // Room is made before the insert, so even with a capacity of 0 the new layout is stored and the
  // returned reference has something to point to.
  if (cache_.size() >= cacheCapacity_) EvictOldest();
  auto inserted = cache_.emplace(std::move(key), Entry{std::move(layout), {}}).first;
  // The list points at the key inside the map, which stays in place when the map rehashes. The
  // entry must exist before its list node, so age is filled in last.
  ages_.push_front(&inserted->first);
  inserted->second.age = ages_.begin();
  return inserted->second.layout;
}

void TextEngine::ClearCache() {
  cache_.clear();
  ages_.clear();
}

void TextEngine::EvictOldest() {
  if (ages_.empty()) return;
  cache_.erase(*ages_.back());
  ages_.pop_back();
}

TextLayout TextEngine::Build(std::string_view utf8, const TextStyle& style, float boxWidth,
                             float boxHeight) {
  if (fonts_.size() == 0) return {};
  // Written as a negated comparison so that a NaN size is rejected too.
  if (!(style.size > 0.0f) || !std::isfinite(style.size)) {
    Log::Error("text: font size must be a positive number of pixels, got " +
               std::to_string(style.size) + " for '" + std::string(utf8) + "'");
    return {};
  }
  Utf8::Decoded decoded = Utf8::Decode(utf8);
  if (decoded.firstErrorByte) {
    Log::Error("text: malformed UTF-8 at byte " + std::to_string(*decoded.firstErrorByte) +
               " of '" + std::string(utf8) + "'; shown as U+FFFD");
  }
  // No tab stops: a tab shows as one space rather than a missing-glyph box.
  std::replace(decoded.text.begin(), decoded.text.end(), U'\t', U' ');
  TextLayout layout =
      LayoutBuilder(fonts_, shaper_).Build(decoded.text, style, boxWidth, boxHeight);
  // All outlines go in before any fill, so when quads are drawn in order a letter's outline cannot
  // cover its neighbour's fill.
  if (style.outlineWidth > 0.0f) AddQuads(layout, style, true);
  AddQuads(layout, style, false);
  return layout;
}

void TextEngine::AddQuads(TextLayout& layout, const TextStyle& style, bool outline) {
  const long size = ToFixed(style.size);
  // An outline of 0.005 pixels rounds to 0 in 1/64 units, which is the key of the fill; the
  // minimum of 1 keeps the two apart.
  const long outlineWidth = outline ? std::max(1L, ToFixed(style.outlineWidth)) : 0;
  const auto pageSize = static_cast<float>(atlas_.pageSize());
  for (const LayoutLine& line : layout.lines) {
    for (const PlacedGlyph& placed : line.glyphs) {
      const AtlasGlyph& glyph = GlyphFor({placed.face, placed.glyph, size, outlineWidth});
      if (glyph.width == 0) continue;
      GlyphQuad quad;
      quad.page = glyph.page;
      quad.source = {float(glyph.x), float(glyph.y), float(glyph.width), float(glyph.height)};
      // Texture coordinates are fractions of the page: on a 1024 page, a glyph at x 256 and 32
      // wide spans 0.25 to 0.28125.
      quad.u0 = glyph.x / pageSize;
      quad.v0 = glyph.y / pageSize;
      quad.u1 = (glyph.x + glyph.width) / pageSize;
      quad.v1 = (glyph.y + glyph.height) / pageSize;
      // Whole pixels keep the coverage bitmap sharp.
      quad.destination = {std::round(placed.x) + glyph.left, std::round(placed.y) - glyph.top,
                          float(glyph.width), float(glyph.height)};
      quad.color = outline ? style.outlineColor : style.color;
      layout.quads.push_back(quad);
    }
  }
}

const AtlasGlyph& TextEngine::GlyphFor(const GlyphKey& key) {
  if (const AtlasGlyph* known = atlas_.Find(key)) return *known;
  ++rasterizeCalls_;
  // The size comes from the key, not the style, so styles that share a key share one bitmap: 12.3
  // pixels becomes 787/64, or 12.296875. A failed glyph is stored as an empty one, so later
  // lookups find it and do not try again.
  const auto bitmap =
      fonts_.face(key.face).Rasterize(key.glyph, key.size / 64.0f, key.outline / 64.0f);
  return atlas_.Add(key, bitmap.value_or(GlyphBitmap{}));
}

}  // namespace engine
