// A letter mesh file: decoded, encoded back byte for byte, and made into a render mesh.
#include <vector>

#include "FuzzInput.h"
#include "engine/render/Mesh.h"
#include "engine/render/QMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::QMesh mesh;
  try {
    mesh = engine::QMesh::Decode({data, size}, "fuzz.qmesh");
  } catch (const engine::QMeshError&) {
    return 0;
  }
  if (mesh.Encode() != std::vector<uint8_t>(data, data + size))
    quillora::fuzz::Broken("a mesh does not encode back to its bytes");
  auto made = engine::Mesh::FromQMesh(mesh);
  made->RecalculateNormals();
  made->bounds();
  return 0;
}
