#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/core/ContentFault.h"
#include "game/core/CopticDatabase.h"
#include "tools/content-check/GlyphCoverage.h"

namespace quillora::tools {

// Finds what the game relies on and the content lacks: letters without their other form,
// words spelled with characters that are no letters, levels whose word lacks the level's
// letter, missing entries, pictures, clips, sprites, trace textures and meshes, and characters
// the fonts cannot draw.
class ContentChecker {
 public:
  using CopticDatabase = com::Orblin::Verdanta::Core::CopticDatabase;
  using ContentFault = com::Orblin::Verdanta::Core::ContentFault;

  struct Options {
    // Roots searched, in order, for every asset path, as the game searches them.
    std::vector<std::filesystem::path> assetRoots;
    // Off while the generated assets do not exist yet: the paths are still checked for presence
    // and safety, only not looked up on disk.
    bool checkAssetFiles = true;
  };

  ContentChecker(std::string file, Options options, const GlyphCoverage& glyphs);

  std::vector<ContentFault> Check(const CopticDatabase& database) const;

 private:
  class Run;

  std::string file_;
  Options options_;
  engine::AssetStore assets_;
  const GlyphCoverage& glyphs_;
};

}  // namespace quillora::tools
