/*
 * Gives out shared meshes by name and remembers each answer. Find tries its cache, then the
 * built-in primitives, then the asset folders, so a primitive wins over a file of the same name.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

MeshLibrary& MeshLibrary::Of(World& world) {
  if (auto* library = world.FindService<MeshLibrary>()) return *library;
  // The folders are taken once, here; without a sprite library the list is empty and only
  // primitives can be found.
  const auto* sprites = world.FindService<SpriteLibrary>();
  auto library = std::make_shared<MeshLibrary>(sprites ? sprites->roots()
                                                       : std::vector<std::filesystem::path>{});
  MeshLibrary& result = *library;
  world.SetService(std::move(library));
  return result;
}

std::shared_ptr<Mesh> MeshLibrary::Find(std::string_view name) {
  const auto known = meshes_.find(name);
  if (known != meshes_.end()) return known->second;
  std::shared_ptr<Mesh> mesh = Primitives::ByName(name);
  if (!mesh) mesh = Load(name);
  // A null result is stored too, so a missing mesh costs one search and one log entry.
  meshes_.emplace(std::string(name), mesh);
  return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::Load(std::string_view name) const {
  // Names come from content and scene files: no folders, so they cannot leave the roots.
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "..") {
    Log::Error("Mesh name \"" + std::string(name) + "\" is not a plain letter key");
    return nullptr;
  }
  const std::string file = "meshes/" + std::string(name) + ".qmesh";
  for (const auto& root : roots_) {
    // The first folder holding the file decides: if it fails to load there, later folders are not
    // tried.
    if (std::filesystem::exists(root / file)) return Mesh::LoadQMesh(root / file);
  }
  Log::Error("Mesh \"" + std::string(name) + "\" not found: no " + file + " in the asset folders");
  return nullptr;
}

}  // namespace engine
