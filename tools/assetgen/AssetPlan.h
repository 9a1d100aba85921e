#pragma once

#include <filesystem>
#include <vector>

#include "AssetJob.h"
#include "ContentFile.h"

namespace assetgen {

struct AssetSources {
  std::filesystem::path copticFont;
  std::filesystem::path emojiFont;
  std::filesystem::path recordings;  // a clip found here by its path is copied, not spoken
};

// Everything the content needs generated: per letter a sprite, a trace texture and a mesh; per
// word a picture; every voice clip and its list (voices/voices.tsv); the sound effects and music.
class AssetPlan {
 public:
  static std::vector<AssetJob> Build(const ContentFile& content, const AssetSources& sources);
};

}  // namespace assetgen
