#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/core/Local.h"

namespace com::Orblin::Verdanta::Core {

// Texts, pictures and clips of one content item per language code ("EN", "AR", "COP").
// A language without an entry falls back to the "EN" entry, then to an empty value; the
// fallback looks at presence only, so an entry with an empty field returns that empty field.
class LocalizedText {
 public:
  static constexpr std::string_view defaultLocal = "EN";

  engine::OrderedMap<Local> locals;

  const std::string& GetLocalizedText(std::string_view key) const;
  const std::string& GetLocalizedSprite(std::string_view key) const;
  const std::string& GetLocalizedAudio(std::string_view key) const;

 private:
  const Local* FindWithFallback(std::string_view key) const;
};

}  // namespace com::Orblin::Verdanta::Core
