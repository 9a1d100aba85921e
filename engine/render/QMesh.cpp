/*
 * Converts meshes to and from .qmesh bytes and moves those bytes to and from disk. Save runs
 * Encode, which appends fields through Writer; Load reads the whole file and hands it to Decode,
 * which walks it once through Reader. Encode and Decode must keep the same field order, because
 * nothing in the data labels a field. Reader keeps a single offset and throws QMeshError at the
 * first problem, so Decode returns a complete mesh or none.
 */
#include "engine/render/QMesh.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// ReadHeader compares against its own literal, so the two must change together.
constexpr std::array<std::uint8_t, 4> kMagic{'Q', 'M', 'S', 'H'};
// Decode checks the announced name length against this before reading the name.
constexpr std::uint32_t kMaxNameBytes = 1024;

class Writer {
 public:
  // Shifting out the low byte first makes the order independent of the machine: 1 becomes 01 00 00
  // 00.
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back((value >> shift) & 0xFFu);
  }
  void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
  void Bytes(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  // Moves the buffer out, so this is the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Holds views, not copies: the bytes and the source name must outlive the reader. The offset never
// passes the end, which keeps the subtractions in Need and Left from wrapping.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::string_view source)
      : bytes_(bytes), source_(source) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw QMeshError(std::string(source_) + ": " + what + " at byte " + std::to_string(offset_));
  }
  void Need(std::size_t count, const char* what) const {
    // Comparing with the bytes left, rather than adding count to the offset, cannot overflow.
    if (bytes_.size() - offset_ < count) Fail(std::string("file ends inside the ") + what);
  }
  std::uint32_t U32(const char* what) {
    Need(4, what);
    std::uint32_t value = 0;
    // Each byte is widened to unsigned before the shift, so a high top byte never reaches the sign
    // bit of an int.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
    offset_ += 4;
    return value;
  }
  float F32(const char* what) {
    const float value = std::bit_cast<float>(U32(what));
    if (!std::isfinite(value)) {
      // Steps back over the value just read, so the message gives the byte where the bad number
      // starts.
      offset_ -= 4;
      Fail(std::string("non-finite ") + what);
    }
    return value;
  }
  std::string Text(std::size_t count, const char* what) {
    Need(count, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
    offset_ += count;
    return text;
  }
  std::size_t Left() const { return bytes_.size() - offset_; }
  std::size_t offset() const { return offset_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::string_view source_;
  std::size_t offset_ = 0;
};

void ReadHeader(Reader& reader) {
  // Text has already advanced, so a wrong magic is reported at byte 4.
  if (reader.Text(4, "magic") != std::string_view("QMSH", 4)) {
    reader.Fail("not a .qmesh file (bad magic)");
  }
  const std::uint32_t version = reader.U32("version");
  if (version != QMesh::kVersion) reader.Fail("unsupported version " + std::to_string(version));
}

// A vertex takes 8 floats of 4 bytes, 32 in all. Dividing the bytes left avoids the wrap that
// count * 32 could have in 32 bits: with 100 bytes left, 3 vertices pass and 4 fail.
void ReadVertices(Reader& reader, QMesh& mesh, std::uint32_t count) {
  // Check the size first so a corrupt count cannot make us allocate gigabytes.
  if (reader.Left() / 32 < count) {
    reader.Fail("file ends inside the vertices (" + std::to_string(count) + " announced)");
  }
  mesh.vertices.resize(count);
  for (QMeshVertex& vertex : mesh.vertices) {
    for (float& value : vertex.position) value = reader.F32("position");
    for (float& value : vertex.normal) value = reader.F32("normal");
    for (float& value : vertex.uv) value = reader.F32("uv");
  }
}

// Must run after ReadVertices, since each index is checked against the vertices already loaded. A
// mesh without vertices can therefore have no indices.
void ReadIndices(Reader& reader, QMesh& mesh, std::uint32_t count) {
  if (reader.Left() / 4 < count) {
    reader.Fail("file ends inside the indices (" + std::to_string(count) + " announced)");
  }
  mesh.indices.resize(count);
  for (std::uint32_t& index : mesh.indices) {
    index = reader.U32("indices");
    if (index >= mesh.vertices.size()) {
      reader.Fail("index " + std::to_string(index) + " beyond " +
                  std::to_string(mesh.vertices.size()) + " vertices");
    }
  }
}

}  // namespace

// The fixed fields take 20 bytes, so a one-letter name with 3 vertices and 3 indices gives 20 + 1
// + 96 + 12 = 129 bytes.
std::vector<std::uint8_t> QMesh::Encode() const {
  Writer writer;
  writer.Bytes(std::string_view(reinterpret_cast<const char*>(kMagic.data()), kMagic.size()));
  writer.U32(kVersion);
  writer.U32(static_cast<std::uint32_t>(name.size()));
  writer.Bytes(name);
  writer.U32(static_cast<std::uint32_t>(vertices.size()));
  writer.U32(static_cast<std::uint32_t>(indices.size()));
  for (const QMeshVertex& vertex : vertices) {
    for (float value : vertex.position) writer.F32(value);
    for (float value : vertex.normal) writer.F32(value);
    for (float value : vertex.uv) writer.F32(value);
  }
  for (std::uint32_t index : indices) writer.U32(index);
  return writer.Take();
}

QMesh QMesh::Decode(std::span<const std::uint8_t> bytes, std::string_view source) {
  Reader reader(bytes, source);
  ReadHeader(reader);
  QMesh mesh;
  const std::uint32_t nameBytes = reader.U32("name length");
  if (nameBytes > kMaxNameBytes)
    reader.Fail("name length " + std::to_string(nameBytes) + " too large");
  mesh.name = reader.Text(nameBytes, "name");
  const std::uint32_t vertexCount = reader.U32("vertex count");
  const std::uint32_t indexCount = reader.U32("index count");
  if (indexCount % 3 != 0)
    reader.Fail("index count " + std::to_string(indexCount) + " is not whole triangles");
  ReadVertices(reader, mesh, vertexCount);
  ReadIndices(reader, mesh, indexCount);
  if (reader.Left() != 0)
    reader.Fail(std::to_string(reader.Left()) + " unexpected bytes after the indices");
  return mesh;
}

void QMesh::Save(const std::filesystem::path& path) const {
  const std::vector<std::uint8_t> bytes = Encode();
  std::filesystem::path partial = path;
  // Appends to the full name, so the temporary file sits in the same directory as the target it is
  // renamed to.
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out errors still hidden by buffering, and a failed open is caught too.
    // The throw comes before the rename, so an existing target is left as it was. The enclosing
    // block closes the stream before the rename.
    if (!out.flush()) throw QMeshError(path.string() + ": cannot write");
  }
  std::filesystem::rename(partial, path);
}

QMesh QMesh::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw QMeshError(path.string() + ": cannot open");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return Decode(bytes, path.string());
}

}  // namespace engine
