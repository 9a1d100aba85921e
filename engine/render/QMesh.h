#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct QMeshVertex {
  std::array<float, 3> position{};
  std::array<float, 3> normal{};
  std::array<float, 2> uv{};
};

// A malformed .qmesh; the message names the source and the byte where reading stopped.
class QMeshError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An indexed triangle mesh in the .qmesh file format (tools/assetgen/README.md describes it):
// little-endian binary, so the engine reads it with one pass and no parsing of text.
//
//   "QMSH"  u32 version (1)
//   u32 name length, name bytes (UTF-8; the letter key)
//   u32 vertex count V, u32 index count I (a multiple of 3)
//   V x (f32 px py pz, f32 nx ny nz, f32 u v)
//   I x u32 index (each < V)
//
// Nothing may follow the indices.
struct QMesh {
  static constexpr std::uint32_t kVersion = 1;

  std::string name;
  std::vector<QMeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::vector<std::uint8_t> Encode() const;
  // Throws QMeshError naming `source` on any inconsistency.
  static QMesh Decode(std::span<const std::uint8_t> bytes, std::string_view source);

  // Writes through a temporary file and a rename, so a reader never sees half a mesh.
  void Save(const std::filesystem::path& path) const;
  static QMesh Load(const std::filesystem::path& path);
};

}  // namespace engine
