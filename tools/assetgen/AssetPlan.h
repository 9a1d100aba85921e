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
  std::filesystem::path models;      // toy model files, NAME.json; none when empty or missing
};

// Everything the content needs generated: per letter a sprite, a trace texture and a mesh; per
// word a picture; every voice clip and its list (voices/voices.tsv); the sound effects and music;
// per toy model a prefab and a mesh for each extruded part.
class AssetPlan {
 public:
  static std::vector<AssetJob> Build(const ContentFile& content, const AssetSources& sources);
  // The toy models' part of it: for each NAME.json in `folder`, prefabs/ToyNAME.json and its
  // extruded meshes. A model that cannot be read is one job that fails with the reason, so the
  // rest of the build still happens and the file is tried again next time.
  static std::vector<AssetJob> ToyModels(const std::filesystem::path& folder);
};

}  // namespace assetgen
