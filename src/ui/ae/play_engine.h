// PlayEngine: turns one composition at one time into textured quads.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "ui/ae/source_clip.h"

namespace AEAuth3 {

// Resolves the sources of layers; null for an index that has none.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual CompItem* GetComposition(int index) = 0;
  virtual FootageItem* GetFootage(int index) = 0;
};

// One quad, with its corners clockwise from the picture's upper left one.
struct VertexData {
  int texture = 0;
  // Premultiplied; with next to no alpha the quad adds to what lies beneath.
  Color color;
  std::array<Vec2, 4> uv;
  std::array<Vec3, 4> point;
};

// One instance of a layer in one evaluation.
struct LayerTransform {
  // Null for the root.
  const Layer* layer = nullptr;
  // Whether `matrix` has been computed.
  bool eval = false;
  // Whether the time lies in the layer's window.
  bool active = false;
  int parent = -1;
  Mat4 matrix;
  // In the composition that holds the layer, and in the layer's source.
  double currentTime = 0;
  double innerTime = 0;
  float opacity = 0;
  std::uint32_t layerFlags = 0;
  std::uint8_t blendingMode = BlendingMode::Normal;
};

class PlayEngine {
 public:
  // A composition without layers leaves the quads as they were.
  void PlayUpdate(IRenderer& renderer, const CompItem& comp, const Mat4& parentMatrix, Color color, float currentTime,
                  std::uint8_t blendMode);
  // Good until the next evaluation. Null for a layer of a composition that was not expanded.
  const LayerTransform* GetLayerTransform(const Layer* layer);
  // The lowest first.
  const std::vector<VertexData>& Vertices() const { return m_vertexBuffer_; }
  // For when the layers that were evaluated are about to go. The quads stay.
  void ForgetLayers() { m_layerTransforms_.clear(); }

 private:
  void ProcessLayers(IRenderer& renderer, int holder, const std::vector<Layer>& layers, int depth);
  int AddTransforms(int parentIndex, const std::vector<Layer>& layers);
  const LayerTransform& GetTransform(int xformPos);
  void ProcessFootage(const LayerTransform& xform, const FootageItem& footage);

  Color m_globalColor_;
  std::vector<LayerTransform> m_layerTransforms_;
  std::vector<VertexData> m_vertexBuffer_;
};

}  // namespace AEAuth3
