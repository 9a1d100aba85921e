/*
 * Finds PNG files under a list of folders and hands out shared sprites by name. The first lookup
 * scans the folders into files_, Find then locates the file and loads it. loaded_ remembers the
 * answer per name, including failures, and byFile_ the sprite per file. Rescan drops the file
 * index and the remembered failures, so the next unknown name triggers a new scan.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> PicturesUnder(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  // The error-code forms don't throw: a folder that is missing or can't be opened simply yields no
  // pictures.
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".png")
      found.push_back(it->path().lexically_relative(root));
  }
  // Directory order is unspecified; sorting makes the winner of a shared short name the same on
  // every run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

void SpriteLibrary::SetRoots(std::vector<std::filesystem::path> roots) {
  // Names already resolved keep their sprites from the old folders, because Find asks loaded_
  // first.
  roots_ = std::move(roots);
  Rescan();
}

void SpriteLibrary::Rescan() {
  scanned_ = false;
  files_.clear();
  // Sprites already handed out stay valid; names that were missing are looked up again.
  std::erase_if(loaded_, [](const auto& entry) { return !entry.second; });
}

void SpriteLibrary::ScanIfNeeded() {
  if (scanned_) return;
  scanned_ = true;
  for (const auto& root : roots_) {
    for (const auto& relative : PicturesUnder(root)) {
      std::filesystem::path withoutExtension = relative;
      withoutExtension.replace_extension();
      // emplace leaves an existing key alone, so earlier folders and paths win. "letters/a.png" is
      // entered as "letters/a", "letters/a.png" and "a"; generic_string keeps the slashes forward
      // on every platform.
      files_.emplace(withoutExtension.generic_string(), root / relative);
      // Content records name pictures by file, extension included.
      files_.emplace(relative.generic_string(), root / relative);
      files_.emplace(relative.stem().string(), root / relative);
    }
  }
}

// Searches only what has been scanned, so callers run ScanIfNeeded first.
std::optional<std::filesystem::path> SpriteLibrary::Locate(std::string_view name) const {
  auto found = files_.find(name);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<Sprite> SpriteLibrary::Find(std::string_view name) {
  if (auto cached = loaded_.find(name); cached != loaded_.end()) return cached->second;
  ScanIfNeeded();
  std::shared_ptr<Sprite> sprite;
  if (auto file = Locate(name)) {
    // A long and a short name of one file share its sprite.
    auto& shared = byFile_[*file];
    if (!shared) {
      if (auto texture = Texture::LoadPng(*file))
        shared = Sprite::FromTexture(std::move(texture), file->stem().string());
    }
    sprite = shared;
  } else {
    Log::Error("No sprite named \"" + std::string(name) + "\" in " + RootList());
  }
  // A null result is stored too, so a missing name is neither searched nor logged again until
  // Rescan.
  loaded_.emplace(std::string(name), sprite);
  return sprite;
}

bool SpriteLibrary::Exists(std::string_view name) {
  ScanIfNeeded();
  return Locate(name).has_value();
}

std::string SpriteLibrary::RootList() const {
  if (roots_.empty()) return "no asset folder";
  std::string list;
  for (const auto& root : roots_) list += (list.empty() ? "" : ", ") + root.string();
  return list;
}

}  // namespace engine
