#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class World;

// Meshes by name, each made or loaded once and shared: the primitives (Primitives::ByName, sized
// ones included) and generated meshes, `meshes/<name>.qmesh` under the asset folders (the letters
// by their key, the toy models' extruded parts).
class MeshLibrary {
 public:
  explicit MeshLibrary(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  // The world's library, made on first use with the sprite library's folders.
  static MeshLibrary& Of(World& world);

  // Nothing (logged once per name) when no primitive or file has that name.
  std::shared_ptr<Mesh> Find(std::string_view name);

 private:
  std::shared_ptr<Mesh> Load(std::string_view name) const;

  std::vector<std::filesystem::path> roots_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace engine
