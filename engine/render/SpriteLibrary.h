#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class AssetStore;

// Sprites found by name among the PNGs of the asset store. A name is a PNG's asset name, with
// or without the extension ("letters/letter_alfa_small"), or, shorter, just its file name
// ("letter_alfa_small"). The store's first root wins, and inside a root paths in sorted order,
// so a short name that several files share always finds the same one. Each picture is loaded
// once.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(const AssetStore& assets) : assets_(assets) {}

  // Nothing when no picture has the name (logged once per name, naming `asker`) or it cannot
  // be read.
  std::shared_ptr<Sprite> Find(std::string_view name, std::string_view asker);
  bool Exists(std::string_view name);
  // Looks at the store again (after files were added).
  void Rescan();

 private:
  void ScanIfNeeded();
  std::optional<std::string> Locate(std::string_view name) const;

  const AssetStore& assets_;
  bool scanned_ = false;
  // Both the path forms and the short form of every picture, each to the picture's asset name;
  // the first one found wins.
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> loaded_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byFile_;
};

}  // namespace engine
