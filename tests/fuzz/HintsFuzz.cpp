// The hint table of the mini-games, and the lookups the hint controller makes in it.
#include "FuzzInput.h"
#include "game/hints/GameHintsData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(quillora::fuzz::Text(data, size));
  const auto result = GameHintsData::Parse(text, "hints.json");
  if (!result.data) return 0;
  for (int i = 0; i < kGameLevelNameCount; ++i) result.data->Find(static_cast<GameLevelName>(i));
  return 0;
}
