#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

#include <numeric>

namespace engine {

static_assert(sizeof(FriBidiCharType) == sizeof(uint32_t));
static_assert(sizeof(FriBidiLevel) == sizeof(int8_t));
static_assert(sizeof(FriBidiChar) == sizeof(char32_t));

BidiParagraph::BidiParagraph(std::u32string_view text, std::optional<TextDirection> direction)
    : types_(text.size()), levels_(text.size()) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  auto* types = reinterpret_cast<FriBidiCharType*>(types_.data());
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bidi_types(chars, length, types);
  fribidi_get_bracket_types(chars, length, types, brackets.data());
  FriBidiParType base = !direction                                 ? FRIBIDI_PAR_ON
                        : *direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                   : FRIBIDI_PAR_LTR;
  auto* levels = reinterpret_cast<FriBidiLevel*>(levels_.data());
  if (fribidi_get_par_embedding_levels_ex(types, brackets.data(), length, &base, levels) == 0) {
    // Out of memory inside FriBidi: show the text unreordered rather than not at all.
    levels_.assign(text.size(), FRIBIDI_IS_RTL(base) ? 1 : 0);
  }
  rightToLeft_ = FRIBIDI_IS_RTL(base);
}

std::vector<int> BidiParagraph::VisualOrder(int start, int end) const {
  // Reordering rewrites the levels of trailing spaces, so it works on copies.
  std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
  std::vector<FriBidiStrIndex> map(levels_.size());
  std::iota(map.begin(), map.end(), 0);
  const FriBidiParType base = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (fribidi_reorder_line(0, reinterpret_cast<const FriBidiCharType*>(types_.data()), end - start,
                           start, base, levels.data(), nullptr, map.data()) == 0) {
    // Out of memory inside FriBidi: logical order still shows every glyph.
    std::iota(map.begin(), map.end(), 0);
  }
  return std::vector<int>(map.begin() + start, map.begin() + end);
}

}  // namespace engine
