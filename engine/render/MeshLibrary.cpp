/*
 * Hands out one shared mesh per name within a world, trying primitives before asset files.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"

namespace engine {

MeshLibrary& MeshLibrary::Of(World& world) {
  if (auto* library = world.FindService<MeshLibrary>()) return *library;
  // The library keeps a reference to the store, so the store must outlive it.
  auto library = std::make_shared<MeshLibrary>(world.Service<AssetStore>());
  MeshLibrary& result = *library;
  world.SetService(std::move(library));
  return result;
}

std::shared_ptr<Mesh> MeshLibrary::Find(std::string_view name, std::string_view asker) {
  const auto known = meshes_.find(name);
  if (known != meshes_.end()) return known->second;
  std::shared_ptr<Mesh> mesh = Primitives::ByName(name);
  if (!mesh) mesh = Load(name, asker);
  // A null is remembered too, so a missing mesh is not searched for and reported again on every
  // request.
  meshes_.emplace(std::string(name), mesh);
  return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Load(std::string_view name, std::string_view asker) const {
  const auto asset = assets_.Read("meshes/" + std::string(name) + ".qmesh", {"Mesh", name, asker});
  return asset ? Mesh::DecodeQMesh(asset->bytes, asset->source) : nullptr;
}

}  // namespace engine
