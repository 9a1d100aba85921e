/*
 * Maps the names of PNG files to sprites. The first lookup scans the store into files_, Find turns
 * a name into a file through it, and the results are cached twice: by requested name, failures
 * included, and by file, so different names share one sprite.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"

namespace engine {

void SpriteLibrary::Rescan() {
  scanned_ = false;
  // byFile_ is kept, so a picture already loaded is not read again even under a new name.
  files_.clear();
  // Sprites already handed out stay valid; names that were missing are looked up again.
  std::erase_if(loaded_, [](const auto& entry) { return !entry.second; });
}

void SpriteLibrary::ScanIfNeeded() {
  if (scanned_) return;
  scanned_ = true;
  for (const std::string& name : assets_.List("")) {
    const std::filesystem::path path(name);
    if (path.extension() != ".png") continue;
    // Content records name pictures by file, extension included.
    files_.emplace(name, name);
    // emplace keeps an existing entry, so the first file listed wins. "letters/a.png" is entered
    // as "letters/a.png", "letters/a" and "a".
    files_.emplace(std::filesystem::path(path).replace_extension().generic_string(), name);
    files_.emplace(path.stem().string(), name);
  }
}

std::optional<std::string> SpriteLibrary::Locate(std::string_view name) const {
  auto found = files_.find(name);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<Sprite> SpriteLibrary::Find(std::string_view name, std::string_view asker) {
  if (auto cached = loaded_.find(name); cached != loaded_.end()) return cached->second;
  ScanIfNeeded();
  const AssetRequest request{"Sprite", name, asker};
  std::shared_ptr<Sprite> sprite;
  if (auto problem = AssetStore::NameProblem(name)) {
    request.Fail(*problem);
  } else if (auto file = Locate(name)) {
    // A long and a short name of one file share its sprite.
    auto& shared = byFile_[*file];
    if (!shared) {
      if (auto asset = assets_.Read(*file, request)) {
        if (auto texture = Texture::DecodePng(asset->bytes, asset->source))
          shared =
              Sprite::FromTexture(std::move(texture), std::filesystem::path(*file).stem().string());
      }
    }
    sprite = shared;
  } else {
    request.Fail("no picture of that name in " + assets_.RootList());
  }
  // A null result is stored too, so a failed name is not tried again until Rescan drops it.
  loaded_.emplace(std::string(name), sprite);
  return sprite;
}

bool SpriteLibrary::Exists(std::string_view name) {
  ScanIfNeeded();
  return Locate(name).has_value();
}

}  // namespace engine
