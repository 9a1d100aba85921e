/*
 * Tests the binary mesh format by writing a one-triangle mesh and reading it back, by checking its
 * bytes at fixed places, and by damaging them one way at a time. The damage cases overwrite fields
 * at offsets worked out from that sample mesh, so the sample and the offsets must change together.
 * Each refusal has to name the source and the byte where reading stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "QMesh.h"

namespace assetgen {
namespace {

// The name is 19 characters long, and the sizes and offsets in the tests below count on that and
// on three vertices and three indices.
QMesh Sample() {
  QMesh mesh;
  mesh.name = "letter_alfa_captial";
  mesh.vertices = {{{0.f, 0.f, -0.1f}, {0.f, 0.f, -1.f}, {0.5f, 0.5f}},
                   {{1.f, 0.f, -0.1f}, {0.f, 0.f, -1.f}, {0.9f, 0.5f}},
                   {{0.f, 1.f, -0.1f}, {0.f, 0.f, -1.f}, {0.5f, 0.9f}}};
  mesh.indices = {0, 1, 2};
  return mesh;
}

void ExpectSame(const QMesh& a, const QMesh& b) {
  EXPECT_EQ(a.name, b.name);
  // Stops here when the counts differ, since the loop would read past the shorter list. Floats are
  // compared exactly because storing them must not change them.
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
    EXPECT_EQ(a.vertices[i].normal, b.vertices[i].normal);
    EXPECT_EQ(a.vertices[i].uv, b.vertices[i].uv);
  }
  EXPECT_EQ(a.indices, b.indices);
}

TEST(QMesh, RoundTripsThroughBytesAndFiles) {
  const QMesh mesh = Sample();
  ExpectSame(QMesh::Decode(mesh.Encode(), "memory"), mesh);
  const auto path = std::filesystem::temp_directory_path() / "qmesh_round_trip.qmesh";
  mesh.Save(path);
  ExpectSame(QMesh::Load(path), mesh);
  // Once Save has returned, no partly written file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
  std::filesystem::remove(path);
}

TEST(QMesh, LayoutIsLittleEndianAsDocumented) {
  const std::vector<std::uint8_t> bytes = Sample().Encode();
  // Magic, version, name length, name, two counts, then 32 bytes per vertex (eight floats) and 4
  // per index: 147 bytes. The fields are packed without padding, even after a name of odd length.
  ASSERT_EQ(bytes.size(), 4 + 4 + 4 + 19 + 4 + 4 + 3 * 32 + 3 * 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QMSH");
  EXPECT_EQ(bytes[4], 1);        // version, low byte first
  EXPECT_EQ(bytes[8], 19);       // name length
  EXPECT_EQ(bytes[12 + 19], 3);  // vertex count
  EXPECT_EQ(bytes[16 + 19], 3);  // index count
}

// No name, vertices or indices is valid: such a mesh is just its 20 bytes of header and counts.
TEST(QMesh, EmptyMeshRoundTrips) {
  const QMesh empty;
  ExpectSame(QMesh::Decode(empty.Encode(), "memory"), empty);
}

struct Corruption {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> damage;
  const char* message;
};

// Overwrites four bytes in place, low byte first, so the value 2 becomes 02 00 00 00. The bytes
// must already exist.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = (value >> (8 * i)) & 0xFF;
}

class QMeshCorruption : public testing::TestWithParam<Corruption> {};

TEST_P(QMeshCorruption, IsRefusedWithTheSourceAndPlace) {
  std::vector<std::uint8_t> bytes = Sample().Encode();
  GetParam().damage(bytes);
  try {
    QMesh::Decode(bytes, "meshes/broken.qmesh");
    FAIL() << "decoded a damaged mesh";
  } catch (const QMeshError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("meshes/broken.qmesh: "), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_NE(message.find(" at byte "), std::string::npos) << message;
  }
}

// Offsets 31, 39 and 135 in the encoded sample.
constexpr std::size_t kCounts = 12 + 19;
constexpr std::size_t kFirstVertex = kCounts + 8;
constexpr std::size_t kFirstIndex = kFirstVertex + 3 * 32;

// A vertex count of 0xFFFFFFFF must be refused by comparing it with the bytes left, in arithmetic
// that does not wrap at 32 bits. Four indices fail as a part triangle before the shortage of index
// bytes is noticed. The third index is set to 3 where 0 to 2 are valid.
INSTANTIATE_TEST_SUITE_P(
    Damage, QMeshCorruption,
    testing::Values(
        Corruption{"Empty", [](auto& b) { b.clear(); }, "ends inside the magic"},
        Corruption{"BadMagic", [](auto& b) { b[0] = 'X'; }, "bad magic"},
        Corruption{"NewerVersion", [](auto& b) { PutU32(b, 4, 2); }, "unsupported version 2"},
        Corruption{"HugeName", [](auto& b) { PutU32(b, 8, 1u << 30); }, "name length"},
        Corruption{"HugeVertexCount", [](auto& b) { PutU32(b, kCounts, 0xFFFFFFFFu); },
                   "ends inside the vertices"},
        Corruption{"PartTriangle", [](auto& b) { PutU32(b, kCounts + 4, 4); }, "whole triangles"},
        Corruption{"IndexBeyondVertices", [](auto& b) { PutU32(b, kFirstIndex + 8, 3); },
                   "index 3 beyond 3 vertices"},
        Corruption{"NotANumber",
                   [](auto& b) {
                     PutU32(b, kFirstVertex,
                            std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN()));
                   },
                   "non-finite position"},
        Corruption{"Truncated", [](auto& b) { b.resize(b.size() - 2); }, "ends inside the indices"},
        Corruption{"TrailingBytes", [](auto& b) { b.push_back(0); }, "unexpected bytes"}),
    [](const testing::TestParamInfo<Corruption>& info) { return info.param.name; });

TEST(QMesh, MissingFileNamesIt) {
  EXPECT_THROW(
      {
        try {
          QMesh::Load("/nonexistent/letter.qmesh");
        } catch (const QMeshError& error) {
          EXPECT_NE(std::string(error.what()).find("/nonexistent/letter.qmesh"), std::string::npos);
          // Thrown again so that EXPECT_THROW sees the exception; the inner handler just checks
          // its text.
          throw;
        }
      },
      QMeshError);
}

}  // namespace
}  // namespace assetgen
