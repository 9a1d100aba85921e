/*
 * Finds an entry by key, then its text in the manager's current language and, if allowed, in the
 * default one. An unknown key gives none without a log line, while a missing language is logged as
 * an error.
 */
#include "game/localization/LocalizedTextDataSet.h"

#include "engine/core/Log.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::Localization {

// The result points into `locals`, so it must not outlive that list; an empty text is still a
// found text.
const std::string* LocalizedTextDataSet::GetLocalText(const std::vector<Local>& locals,
                                                      std::string_view local) {
  const Local* found = FindLocal(locals, local);
  return found ? &found->text : nullptr;
}

std::optional<std::string> LocalizedTextDataSet::GetLocalizedText(
    const LocalizationManager& manager, std::string_view key, bool fallbackToDefault) const {
  const std::string local = manager.GetLocal();
  const LocalizedText* entry = FindLocal(localizedTexts, key);
  if (!entry) return std::nullopt;
  if (const std::string* text = GetLocalText(entry->locals, local)) return *text;
  const std::string name(key);
  engine::Log::Error("Localized Text: " + name + " -> Missing text for local: " + local);
  if (!fallbackToDefault) return std::nullopt;
  engine::Log::Info("Localized Text: " + name +
                    "  -> Fallback to default local: " + manager.defaultLocal);
  // If the current language is already the default, this lookup misses again and the error is
  // logged twice.
  if (const std::string* text = GetLocalText(entry->locals, manager.defaultLocal)) return *text;
  engine::Log::Error("Localized Text: " + name +
                     " -> Missing text for local: " + manager.defaultLocal);
  return std::nullopt;
}

}  // namespace Varnox::Localization
