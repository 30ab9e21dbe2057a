/*
 * Builds a graphic's mesh on demand and keeps it until the graphic is marked dirty or the atlas
 * changes generation. Setters only set the flag; GetMesh does the work, running BuildMesh and then
 * the node's modifiers. Changes that affect the size also mark the layout.
 */
#include "engine/ui/graphic.h"

#include "engine/base/frame_time.h"
#include "engine/scene/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/layout.h"

namespace ui {

REGISTER_COMPONENT(HitArea);

namespace {

bool IsSameScale(float a, float b) {
  // Relative to `a`: 2 and 2.003 count as the same, 2 and 2.01 don't.
  constexpr float kTolerance = 0.002F;
  return std::abs(a - b) <= kTolerance * a;
}

}  // namespace

const Mesh& Graphic::GetMesh() {
  const int generation = World::System<Atlas>().Generation();
  if (!dirty_ && generation == atlasGeneration_) return mesh_;
  // Both are settled before building, so a change during the build makes the next call build
  // again.
  atlasGeneration_ = generation;
  dirty_ = false;
  mesh_.Clear();
  meshBounds_ = {};
  BuildMesh(mesh_);
  for (const auto& component : GetNode().RawComponents()) {
    if (auto* modifier = AsRunning<MeshModifier>(*component)) modifier->ModifyMesh(mesh_);
  }
  if (std::ranges::any_of(mesh_.indices, [this](std::uint32_t index) { return index >= mesh_.vertices.size(); })) {
    // Cleared before failing, so later calls return an empty mesh instead of the broken one.
    mesh_.Clear();
    Fail("a triangle names a vertex that the mesh lacks");
  }
  meshBounds_ = mesh_.Bounds();
  return mesh_;
}

void Graphic::FitToScreen(float pixelsPerUnit, float canvasPixelsPerUnit) {
  // Preparing letters anew for each frame of a zoom would flood the atlas, so that waits until the scale rests.
  const bool zooming = FrameTime::Frame() == lastDrawnFrame_ + 1 && !IsSameScale(pixelsPerUnit, lastDrawnScale_);
  lastDrawnFrame_ = FrameTime::Frame();
  lastDrawnScale_ = pixelsPerUnit;
  // With the canvas at 1 and letters prepared at 1, a jump from 1 to 1.5 in consecutive frames
  // keeps 1; a second frame at 1.5 takes 1.5 and rebuilds.
  const float wanted = zooming ? std::max(pixelsPerUnit_, canvasPixelsPerUnit) : pixelsPerUnit;
  if (!IsSameScale(wanted, pixelsPerUnit_)) Change(pixelsPerUnit_, wanted);
}

void Graphic::OnEnable() {
  GetRect();
  MarkResized();
}

void Graphic::OnDisable() { MarkLayoutDirty(GetNode()); }

void Graphic::BuildMesh(Mesh& mesh) { mesh.AddQuad(GetRect().Bounds(), {0, 0, 1, 1}, color_); }

void Graphic::MarkResized() {
  MarkDirty();
  if (IsRunning()) MarkLayoutDirty(GetNode());
}

void Graphic::TakeSize(Vec2 size) {
  RectLayout layout = GetRect().Layout();
  // With the anchors together, sizeDelta is the whole size rather than an addition to their span.
  layout.anchorMax = layout.anchorMin;
  layout.sizeDelta = size;
  GetRect().SetLayout(layout);
}

void MeshModifier::MarkDirty() {
  for (const auto& component : GetNode().RawComponents()) {
    if (auto* graphic = AsRunning<Graphic>(*component)) graphic->MarkDirty();
  }
}

void HitArea::EnsureOn(Node& node) {
  for (const auto& component : node.RawComponents()) {
    // Only the kind and the raycast flag are tested, so a disabled graphic counts as well.
    if (component->Role() == ToInt(kKind) && static_cast<Graphic&>(*component).raycast) return;
  }
  node.Add<HitArea>();
}

}  // namespace ui
