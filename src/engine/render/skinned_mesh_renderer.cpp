/*
 * Works out where a mesh's vertices stand in the world and sends them to the buffer only when
 * something has changed. PosedVertices compares a fresh CurrentPose with the last one; a
 * difference runs blend shapes, then bones, and marks the buffer stale. WorldBounds goes through
 * the same check, while PrepareGeometry only uploads what the last check left.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/base/collections.h"
#include "engine/scene/node.h"

namespace gfx {

REGISTER_COMPONENT(SkinnedMeshRenderer);

const std::vector<Vertex>& SkinnedMeshRenderer::PosedVertices() {
  Pose pose = CurrentPose();
  if (pose == pose_) return vertices_;
  verticesAreStale_ = true;
  ++poses_;
  // Compared while pose_ still holds the former mesh. A change that is not uploaded yet stays
  // marked.
  indicesAreStale_ = indicesAreStale_ || pose.mesh != pose_.mesh;
  pose_ = std::move(pose);
  const std::vector<Vertex>& bound = pose_.mesh->Data().vertices;
  if (std::ranges::any_of(pose_.weights, [](float weight) { return weight != 0; })) {
    // Blend shapes add to what is there, so they start from a fresh copy of the mesh; on the last
    // pose's vertices the offsets would pile up.
    vertices_ = bound;
    ApplyBlendShapes();
    ApplyBones(vertices_);
  } else {
    // Posed straight from the mesh, in one pass over the vertices.
    vertices_.resize(bound.size());
    ApplyBones(bound);
  }
  return vertices_;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
  PosedVertices();
  return bounds_;
}

std::span<float> SkinnedMeshRenderer::AnimatedNumbers(std::string_view property) {
  constexpr std::string_view kPrefix = "blend.";
  if (!property.starts_with(kPrefix)) return MeshRenderer::AnimatedNumbers(property);
  const int index = ShownMesh()->FindBlendShape(property.substr(kPrefix.size()));
  // The span looks into the weights themselves, so writing to it changes the next pose.
  return index < 0 ? std::span<float>() : std::span(Weights()).subspan(index, 1);
}

// Collecting has asked for the bounds, and so has posed the vertices.
MeshRenderer::Geometry SkinnedMeshRenderer::PrepareGeometry() {
  const bool lost = !buffer_.IsUploaded();
  if (std::exchange(verticesAreStale_, false) || lost) buffer_.SetVertices<Vertex>(vertices_, Vertex::Layout());
  if (std::exchange(indicesAreStale_, false) || lost) buffer_.SetIndices(pose_.mesh->Data().indices);
  return {buffer_, Mat4()};
}

std::vector<float>& SkinnedMeshRenderer::Weights() {
  blendShapeWeights_.resize(ShownMesh()->Data().blendShapes.size());
  return blendShapeWeights_;
}

SkinnedMeshRenderer::Pose SkinnedMeshRenderer::CurrentPose() {
  Pose pose{ShownMesh(), ShownMesh()->Version(), GetNode().WorldMatrix(), ShownMesh()->Data().bindPoses, Weights()};
  for (int index = 0; Mat4 & matrix : pose.bones) {
    // The bind pose applies first, then the bone's place in the world. A bone that is missing or
    // empty gives this node's matrix.
    matrix = HasIndex(bones, index) && bones[index] ? bones[index]->WorldMatrix() * matrix : pose.unskinned;
    ++index;
  }
  return pose;
}

void SkinnedMeshRenderer::ApplyBlendShapes() {
  for (int index = 0; const BlendShape& shape : pose_.mesh->Data().blendShapes) {
    const float share = pose_.weights[index++] / kFullWeight;
    if (share == 0) continue;
    for (const BlendShape::Offset& offset : shape.offsets) {
      vertices_[offset.vertex].position += offset.position * share;
      vertices_[offset.vertex].normal += offset.normal * share;
    }
  }
}

void SkinnedMeshRenderer::ApplyBones(const std::vector<Vertex>& from) {
  const std::vector<Influence>& influences = pose_.mesh->Data().influences;
  const auto matrixOf = [this](const Influence& influence) {
    if (influence.weights == Vec4(0)) return pose_.unskinned;
    if (influence.weights[0] == 1) return pose_.bones[influence.bones[0]];
    Mat4 blend(0);
    for (int i = 0; i < 4; ++i) {
      // Weights of 0.75 and 0.25 add three quarters of one matrix to a quarter of another. A slot
      // without weight is skipped, so its bone index is not read.
      if (influence.weights[i] != 0) blend += pose_.bones[influence.bones[i]] * influence.weights[i];
    }
    return blend;
  };

  bounds_ = {};
  for (std::size_t index = 0; index < from.size(); ++index) {
    const Mat4 matrix = influences.empty() ? pose_.unskinned : matrixOf(influences[index]);
    Vertex vertex = from[index];
    vertex.position = matrix * Vec4(vertex.position, 1);
    // With 0 in the fourth place a direction turns with the matrix but is not shifted.
    vertex.normal = matrix * Vec4(vertex.normal, 0);
    vertex.outward = matrix * Vec4(vertex.outward, 0);
    bounds_.Include(vertex.position);
    vertices_[index] = vertex;
  }
}

}  // namespace gfx
