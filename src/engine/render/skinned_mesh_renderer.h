// SkinnedMeshRenderer: draws a mesh that bones bend and blend shapes reshape.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace gfx {

// The vertices are moved on the processor, once for the surface, the outline and every camera, and only when asked for.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  static constexpr float kFullWeight = 100;

  // By the mesh's index of the shape; they throw for one that it lacks.
  float BlendShapeWeight(int index) { return Weights().at(index); }
  void SetBlendShapeWeight(int index, float weight) { Weights().at(index) = weight; }

  // As they are now, in the world.
  const std::vector<Vertex>& PosedVertices();
  // Changes whenever the posed vertices do.
  std::size_t PoseNumber() const { return poses_; }
  Bounds WorldBounds() override;
  // Its pose moves it.
  std::optional<std::size_t> StillLook(int /*part*/) override { return std::nullopt; }
  std::span<float> AnimatedNumbers(std::string_view property) override;

  // One for each bind pose of the mesh. Vertices without a bone follow this node.
  std::vector<Ref<Node>> bones;
  DERIVED_FIELDS(MeshRenderer, bones, blendShapeWeights_);

 private:
  // Everything that the posed vertices depend on.
  struct Pose {
    bool operator==(const Pose&) const = default;

    Shared<Mesh> mesh;
    int meshVersion = 0;
    Mat4 unskinned;
    std::vector<Mat4> bones;
    std::vector<float> weights;
  };

  Geometry PrepareGeometry() override;
  std::vector<float>& Weights();
  Pose CurrentPose();
  void ApplyBlendShapes();
  // From these vertices, which are the mesh's or the posed ones themselves, into the posed ones.
  void ApplyBones(const std::vector<Vertex>& from);

  std::vector<float> blendShapeWeights_;
  Pose pose_;
  std::vector<Vertex> vertices_;
  Bounds bounds_;
  TriangleBuffer buffer_;
  std::size_t poses_ = 0;
  bool verticesAreStale_ = true;
  bool indicesAreStale_ = true;
};

}  // namespace gfx
