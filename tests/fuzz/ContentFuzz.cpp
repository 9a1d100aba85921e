// The content file, read as the game reads it, and the lookups the stages make in it.
#include "FuzzInput.h"
#include "game/core/ContentLoader.h"

using com::Orblin::Verdanta::Core::ContentLoader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = ContentLoader::Parse(quillora::fuzz::Text(data, size), "coptic.json");
  if (!result.database) return 0;
  const auto& database = *result.database;
  for (const auto& [key, level] : database.levels) {
    database.GetLetter(level.keyLetter);
    level.copticWord.GetLocalizedText("COP");
    level.copticWord.GetLocalizedSprite("AR");
    level.copticSentence.GetLocalizedAudio("EN");
  }
  for (const auto& [key, letter] : database.letters)
    database.GetKey(letter.GetLocalizedText("COP"));
  return 0;
}
