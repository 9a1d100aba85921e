#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class FieldReader;

// A mesh field: authored as a name for the mesh library, or set from code.
struct MeshAsset {
  std::string name;
  std::shared_ptr<Mesh> mesh;
};

// Authored as the mesh's name, a string; "" for none.
void ReadField(FieldReader& reader, MeshAsset& value);

// The mesh its object's MeshRenderer draws (and a MeshCollider may take).
class MeshFilter : public Component {
 public:
  MeshAsset mesh;

  // The mesh, looked up by name in the world's mesh library when needed.
  const std::shared_ptr<Mesh>& GetMesh();
  void SetMesh(std::shared_ptr<Mesh> value);
};

}  // namespace engine
