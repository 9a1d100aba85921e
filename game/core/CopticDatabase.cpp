#include "game/content/CopticDatabase.h"

namespace com::Orblin::Verdanta::Core {

std::optional<std::string> CopticDatabase::GetKey(std::string_view copticLetter) const {
  for (const auto& [key, letter] : letters) {
    if (letter.GetLocalizedText("COP") == copticLetter) {
      return key;
    }
  }
  return std::nullopt;
}

const CopticLetter* CopticDatabase::GetLetter(std::string_view key) const {
  return letters.Find(key);
}

}  // namespace com::Orblin::Verdanta::Core
