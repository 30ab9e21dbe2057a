/*
 * Turns a list of face values into what the body shows. Bind looks up the renderers, blend shapes
 * and swap models once, and Apply then writes the values each frame. One value can act in three
 * ways: as the weight of a blend shape, as the switch of a swap model, and as a colour or blink
 * time of a glowing part. Eye and cheek colours are kept apart from the values and may be set
 * before Bind, which paints them.
 */
#include "render/chara/chara_face.h"

#include "core/time/time_manager.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

using enum BlendShapeIndex;

// For each glowing part, the values that are its red, green, blue, alpha and blink time.
constexpr std::array<BlendShapeIndex, 5> COLOR_LIST[] = {
    {brow_down_r, brow_down_l, brow_up_r, brow_up_l, brow_sad_r},
    {eye_close, eye_smile, eye_anger, eye_sad, eye_wink_r},
    {mouth_a, mouth_i, mouth_n, mouth_o, mouth_smile},
};

constexpr float kSwapAbove = 0.5F;

void Paint(const Ref<gfx::Renderer>& renderer, std::string_view property, Color color) {
  if (!renderer) return;
  for (const auto& material : renderer->Materials()) material->SetColor(property, color);
}

int FindShape(const gfx::Mesh& mesh, const std::string& shape, const std::string& feature) {
  // For eye_close this tries "BS_eye_close.eye_close" first, and then "BS_eye.eye_close".
  const int index = mesh.FindBlendShape(fmt::format("BS_{0}.{0}", shape));
  return index >= 0 ? index : mesh.FindBlendShape(fmt::format("BS_{}.{}", feature, shape));
}

}  // namespace

void CharaFace::Bind(const CharaRig& rig) {
  for (const Ref<Node>& node : rig.childAll) {
    const auto renderer = node->Get<gfx::Renderer>();
    if (!renderer) continue;
    if (node == rig.eyeBallL || node == rig.eyeBallR) eyeBall_.push_back(renderer);
    if (node->Name() == "md_cheek") cheek_ = renderer;
    if (node->Name().starts_with("parts")) parts_.push_back({.renderer = renderer});
  }
  // The order decides which row of COLOR_LIST drives a part, so it must come from the names and
  // not from the node tree.
  SortBy(parts_, [](const GlowingPart& part) { return part.renderer->GetNode().Name(); });
  if (rig.root) BindShapes(rig.childAll);
  SetEyeColor(eyeColor_);
  SetCheekColor(cheekColor_);
}

void CharaFace::BindShapes(const std::vector<Ref<Node>>& nodes) {
  const auto meshes = Where(Select(nodes, [](const Ref<Node>& node) { return node->Get<gfx::SkinnedMeshRenderer>(); }),
                            [](const auto& renderer) { return renderer && renderer->mesh; });
  for (int index = 0; index < kBlendShapeCount; ++index) {
    const std::string shape = EnumName(static_cast<BlendShapeIndex>(index));
    const std::string feature = shape.substr(0, shape.find('_'));
    // An entry is added even when nothing is found for it, so that the index stays equal to the
    // BlendShapeIndex.
    BlendShapeData& data = blendShapeList_.emplace_back();
    data.mesh =
        FirstWhere(meshes, [&](const auto& renderer) { return FindShape(*renderer->mesh, shape, feature) >= 0; });
    if (data.mesh) data.idx = FindShape(*data.mesh->mesh, shape, feature);
    if (feature != "weapon") data.swapModel = FindNode(nodes, "md_" + shape);
    if (!data.swapModel) continue;
    data.swapModel->SetActive(false);
    modelList_[feature + "_"].swapped.push_back(data.swapModel);
  }
  // Needs the finished `swapped` lists, or a swap model found later would count as a usual one.
  // Features without a swap model have no group, and their models are left alone.
  for (const std::string& key : KeysOf(modelList_)) {
    SwapGroup& group = modelList_.at(key);
    group.usual = Where(nodes, [&](const Ref<Node>& node) {
      return node->Name().starts_with("md_" + key) && !Contains(group.swapped, node);
    });
  }
}

void CharaFace::Apply(const FaceValues::Values& values) {
  for (int index = 0; index < Count(blendShapeList_); ++index) {
    // A value that is not driven leaves its shape and its swap model as they were.
    if (FaceValues::IsDriven(values.at(index))) SetFaceData(static_cast<BlendShapeIndex>(index), values[index]);
  }
  // Runs after all values are set: one active swap model is enough to hide the usual ones, and
  // they return when the last is off.
  for (const auto& [key, group] : modelList_) {
    const bool isSwapped = std::ranges::any_of(group.swapped, [](const Ref<Node>& model) { return model->IsActive(); });
    for (const Ref<Node>& model : group.usual) model->SetActive(!isSwapped);
  }
  for (GlowingPart& part : parts_) Glow(part);
}

void CharaFace::SetFaceData(BlendShapeIndex bsi, float val) {
  const float amount = Clamp01(val);
  for (int row = 0; row < std::min(Count(parts_), Count(COLOR_LIST)); ++row) {
    GlowingPart& part = parts_[row];
    const std::array targets = {&part.color.r, &part.color.g, &part.color.b, &part.color.a, &part.blinkSeconds};
    // An eye_close of 0.8 is the red of the second part, 0.8 of the full weight of its shape, and
    // shows md_eye_close.
    if (const int column = IndexOf(COLOR_LIST[row], bsi); column >= 0) *targets.at(column) = amount;
  }
  const BlendShapeData& data = blendShapeList_.at(ToInt(bsi));
  if (data.mesh) data.mesh->SetBlendShapeWeight(data.idx, amount * gfx::SkinnedMeshRenderer::kFullWeight);
  if (data.swapModel) data.swapModel->SetActive(val > kSwapAbove);
}

void CharaFace::Glow(GlowingPart& part) {
  // The phase climbs to 1, wraps to -1 and climbs again, so its absolute value rises and falls
  // without a jump. With a blink time of 0.5 and a frame of 0.1 seconds it moves by 0.2: from 0.9
  // it wraps to -0.9, and the alpha is 0.9.
  if (part.blinkSeconds > 0) part.phase = Repeat(part.phase + TimeManager::DeltaTime() / part.blinkSeconds + 1, 2) - 1;
  Paint(part.renderer, "_PartsColor", part.blinkSeconds > 0 ? part.color.WithAlpha(std::abs(part.phase)) : part.color);
}

void CharaFace::SetEyeColor(Color color) {
  eyeColor_ = color;
  for (const auto& ball : eyeBall_) Paint(ball, "_EyeColor", color);
}

void CharaFace::SetCheekColor(Color color) {
  cheekColor_ = color;
  Paint(cheek_, "_BaseColor", color);
}
