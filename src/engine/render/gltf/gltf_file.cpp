/*
 * Turns the bytes of a binary glTF file into plain rows of floats. The constructor parses
 * everything into one tinygltf model that the object owns, and later reads only look into it, so a
 * view from Bytes must not outlive the object. Numbers gets an accessor's bytes through Bytes, and
 * Read picks the component type for ReadAs, which checks every element against the end of those
 * bytes. Vectors regroups the same row into vectors. The free functions convert matrices and
 * colours to the engine's conventions.
 */
#include "engine/render/gltf/gltf_file.h"

#include <cstring>

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include "engine/base/error.h"
#include "engine/base/numbers.h"

namespace gfx {
namespace {

// Also the range in which a float holds an index exactly.
constexpr std::size_t kMostElements = 1 << 24;

struct ArrayLayout {
  std::size_t offset;
  // 0 when packed.
  std::size_t stride;
  std::size_t count;
  std::size_t width;
  bool normalized;
};

// Steps through the elements by stride, so interleaved arrays work too. Normalized integers are
// divided by the largest value of their type: an unsigned byte of 51 becomes 51 / 255 = 0.2.
// Floats are never divided.
template <class Number>
std::vector<float> ReadAs(std::string_view bytes, const ArrayLayout& layout) {
  const std::size_t size = layout.width * sizeof(Number);
  const std::size_t stride = layout.stride == 0 ? size : layout.stride;
  std::vector<float> numbers;
  for (std::size_t index = 0; index < layout.count; ++index) {
    // The start is clamped because substr throws when it lies past the end. An element out of
    // range comes out short instead and gets the clear message below.
    const std::string_view element = bytes.substr(std::min(layout.offset + index * stride, bytes.size()), size);
    if (element.size() < size) Fail("an accessor runs past its buffer");
    for (std::size_t at = 0; at < size; at += sizeof(Number)) {
      Number number{};
      // Copied, not cast, as the bytes need not be aligned for Number.
      std::memcpy(&number, &element[at], sizeof number);
      const bool isFraction = layout.normalized && std::is_integral_v<Number>;
      numbers.push_back(static_cast<float>(number) /
                        (isFraction ? static_cast<float>(std::numeric_limits<Number>::max()) : 1));
    }
  }
  return numbers;
}

std::vector<float> Read(std::string_view bytes, int componentType, const ArrayLayout& layout) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<std::int8_t>(bytes, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<std::uint8_t>(bytes, layout);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<std::int16_t>(bytes, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<std::uint16_t>(bytes, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<std::uint32_t>(bytes, layout);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, layout);
    default:
      Fail("an accessor has the unknown type {}", componentType);
  }
}

// GetNumComponentsInType gives -1 for an unknown type. At least 1 keeps ReadAs from a size of zero
// and Vectors from dividing by zero.
std::size_t WidthOf(const tinygltf::Accessor& accessor) {
  return std::max(1, tinygltf::GetNumComponentsInType(accessor.type));
}

}  // namespace

// The right-hand mirror takes a vector back to glTF's space, the left-hand one brings the result
// into ours. Mirrored matrices can thus be multiplied with each other as before.
Mat4 MirroredMatrix(const Mat4& matrix) {
  Mat4 mirror;
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

// Alpha is no light and passes through unchanged; a linear 0.5 in red becomes about 0.735.
Color ToScreenColor(Vec4 linear) {
  const Vec4 shown = glm::convertLinearToSRGB(linear);
  return {shown.r, shown.g, shown.b, shown.a};
}

GltfFile::GltfFile(std::string_view bytes) : model_(std::make_unique<tinygltf::Model>()) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks({});
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  // Pictures stay encoded until they are drawn.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(model_.get(), &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size())) {
    Fail("it is no binary glTF file: {}", error);
  }
}

// Defined here because the header only declares tinygltf::Model, and unique_ptr needs the whole
// type to delete it.
GltfFile::~GltfFile() = default;

std::string_view GltfFile::Bytes(int bufferView) const {
  const tinygltf::BufferView& view = model_->bufferViews.at(bufferView);
  const std::vector<unsigned char>& data = model_->buffers.at(view.buffer).data;
  return std::string_view(reinterpret_cast<const char*>(data.data()), data.size())
      .substr(view.byteOffset, view.byteLength);
}

std::vector<float> GltfFile::Numbers(int accessor) const {
  const tinygltf::Accessor& array = model_->accessors.at(accessor);
  if (array.count > kMostElements) Fail("an accessor is too long");
  const std::size_t width = WidthOf(array);
  // An accessor without a buffer view is all zeros, usually as the ground for the sparse values
  // below.
  std::vector<float> numbers = array.bufferView < 0
                                   ? std::vector<float>(array.count * width)
                                   : Read(Bytes(array.bufferView), array.componentType,
                                          {array.byteOffset, model_->bufferViews.at(array.bufferView).byteStride,
                                           array.count, width, array.normalized});
  if (!array.sparse.isSparse) return numbers;

  const auto& sparse = array.sparse;
  const auto packed = [&](int offset, std::size_t each, bool normalized) {
    return ArrayLayout{static_cast<std::size_t>(offset), 0, static_cast<std::size_t>(sparse.count), each, normalized};
  };
  // Places are read unnormalized, since they are element numbers and not fractions.
  const auto places =
      Read(Bytes(sparse.indices.bufferView), sparse.indices.componentType, packed(sparse.indices.byteOffset, 1, false));
  const auto values = Read(Bytes(sparse.values.bufferView), array.componentType,
                           packed(sparse.values.byteOffset, width, array.normalized));
  // With a width of 3, i = 4 is component 1 of the second replaced element. A place beyond the
  // array makes at() throw.
  for (std::size_t i = 0; i < values.size(); ++i)
    numbers.at(TruncateToInt(places[i / width]) * width + i % width) = values[i];
  return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int accessor) const {
  // A 4x4 matrix has 16 numbers, so capping the width at 4 turns it into four vectors, one per
  // column.
  const std::vector<float> numbers = Numbers(accessor);
  // A matrix is four of them.
  const std::size_t width = std::min<std::size_t>(WidthOf(model_->accessors.at(accessor)), 4);
  std::vector<Vec4> vectors(numbers.size() / width, Vec4(0, 0, 0, 1));
  for (std::size_t i = 0; i < vectors.size(); ++i) std::copy_n(&numbers[i * width], width, &vectors[i].x);
  return vectors;
}

}  // namespace gfx
