#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

class AssetStore;
class World;

// Meshes by name, each made or loaded once and shared: the primitives (Primitives::ByName, sized
// ones included) and generated meshes, the asset `meshes/<name>.qmesh` (the letters by their
// key, the toy models' extruded parts).
class MeshLibrary {
 public:
  explicit MeshLibrary(const AssetStore& assets) : assets_(assets) {}

  // The world's library, made on first use over the world's asset store.
  static MeshLibrary& Of(World& world);

  // Nothing (logged once per name, naming `asker`) when no primitive or file has that name.
  std::shared_ptr<Mesh> Find(std::string_view name, std::string_view asker);

 private:
  std::shared_ptr<Mesh> Load(std::string_view name, std::string_view asker) const;

  const AssetStore& assets_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
};

}  // namespace engine
