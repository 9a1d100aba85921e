/*
 * Each getter returns a reference to one field of the entry that FindWithFallback picks for the
 * language, so the choice of entry is made in a single place.
 */
#include "game/core/LocalizedText.h"

namespace com::Orblin::Verdanta::Core {
namespace {
// Lives at namespace scope so the getters can return a reference to it.
const std::string kEmpty;
}  // namespace

const Local* LocalizedText::FindWithFallback(std::string_view key) const {
  if (const Local* local = locals.Find(key)) {
    return local;
  }
  return locals.Find(defaultLocal);
}

const std::string& LocalizedText::GetLocalizedText(std::string_view key) const {
  const Local* local = FindWithFallback(key);
  return local ? local->text : kEmpty;
}

const std::string& LocalizedText::GetLocalizedSprite(std::string_view key) const {
  const Local* local = FindWithFallback(key);
  return local ? local->sprite : kEmpty;
}

const std::string& LocalizedText::GetLocalizedAudio(std::string_view key) const {
  const Local* local = FindWithFallback(key);
  return local ? local->audioClip : kEmpty;
}

}  // namespace com::Orblin::Verdanta::Core
