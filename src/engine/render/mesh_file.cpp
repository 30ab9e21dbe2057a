/*
 * Turns a mesh into bytes and back, and registers the loader for its extension. The format is four
 * lists in a fixed order, each a 32-bit count followed by its elements as they lie in memory.
 * Reading moves a view forward past each list, so EncodeMesh and DecodeMesh must name the same
 * lists in the same order.
 */
#include "engine/render/mesh_file.h"

#include <bit>
#include <cstring>

#include <glm/packing.hpp>

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/templates/asset_types.h"

namespace gfx {
namespace {

static_assert(std::endian::native == std::endian::little, "the arrays are stored as they lie in memory");

// Its layout is the file format: changing a field here, or in MeshPart or MeshCell, makes stored
// meshes unreadable.
struct StoredVertex {
  Vec3 position;
  std::uint32_t normal = 0;
  std::uint32_t color = 0;
};

template <class T>
void Write(std::string& bytes, const std::vector<T>& list) {
  const auto count = static_cast<std::uint32_t>(list.size());
  bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
}

std::string_view Take(std::string_view& bytes, std::size_t size) {
  if (bytes.size() < size) Fail("the mesh is cut short");
  // The exchange moves the caller's view past the piece and yields the old view, of which the
  // first `size` bytes are returned.
  return std::exchange(bytes, bytes.substr(size)).substr(0, size);
}

template <class T>
std::vector<T> Read(std::string_view& bytes) {
  std::uint32_t count = 0;
  // Copied, because the count may lie at an address that is not aligned for it.
  std::memcpy(&count, Take(bytes, sizeof count).data(), sizeof count);
  const std::string_view stored = Take(bytes, count * sizeof(T));
  std::vector<T> list(count);
  std::ranges::copy(stored, reinterpret_cast<char*>(list.data()));
  return list;
}

Shared<Asset> Decode(const AssetSource& source) { return MakeShared<Mesh>(DecodeMesh(source.bytes)); }

REGISTER_ASSET(Mesh, kMeshExtension, &Decode);

}  // namespace

std::string EncodeMesh(const MeshData& mesh) {
  std::string bytes;
  // Each normal component is packed into a byte, in steps of 1/127: 0.7 becomes 89 and reads back
  // as 0.701.
  Write(bytes, Select(mesh.vertices, [](const Vertex& vertex) {
          return StoredVertex{vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, 0)), vertex.color};
        }));
  Write(bytes, mesh.indices);
  Write(bytes, mesh.parts);
  Write(bytes, mesh.cells);
  return bytes;
}

MeshData DecodeMesh(std::string_view bytes) {
  MeshData mesh;
  mesh.vertices = Select(Read<StoredVertex>(bytes), [](const StoredVertex& stored) {
    return Vertex{.position = stored.position, .normal = glm::unpackSnorm4x8(stored.normal), .color = stored.color};
  });
  mesh.indices = Read<std::uint32_t>(bytes);
  mesh.parts = Read<MeshPart>(bytes);
  mesh.cells = Read<MeshCell>(bytes);
  return mesh;
}

}  // namespace gfx
