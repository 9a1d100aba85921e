/*
 * Keeps a mesh's name and pointer in step, looking the mesh up only while a name has no pointer.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/FieldReader.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void ReadField(FieldReader& reader, MeshAsset& value) {
  std::string name = value.name;
  reader.Read(name);
  if (name == value.name) return;
  value.name = std::move(name);
  value.mesh.reset();
}

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
  if (!mesh.mesh && !mesh.name.empty())
    mesh.mesh = MeshLibrary::Of(world()).Find(mesh.name, Describe());
  return mesh.mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> value) {
  // The name has to be read before the move below empties value.
  mesh.name = value ? value->name : std::string();
  mesh.mesh = std::move(value);
}

}  // namespace engine
