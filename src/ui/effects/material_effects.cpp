/*
 * Swaps the materials of whole subtrees. The grey effect collects graphics and outlines once, then
 * switches between each graphic's remembered material and a shared grey one. The mask effect is
 * driven by its items, which hand their node to the mask; the mask replaces each material by a
 * cached copy that uses the masked twin of its shader.
 */
#include "ui/effects/material_effects.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/shaders.h"
#include "ui/effects/text_effects.h"

REGISTER_COMPONENT(Grayscale);

void Grayscale::Setup() {
  // Pictures share one material and letters another, so that the subtree still batches.
  const auto pictures = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  const auto letters = pictures->Copy();
  letters->SetColor("_Color", Color::White().WithAlpha(0.5F));
  // The material in use now is kept as the one to return to, so a material assigned later is
  // replaced at the next switch.
  entries_ = Select(GetNode().GetAllInChildren<ui::Graphic>(Search::kAll), [&](const Ref<ui::Graphic>& graphic) {
    return Entry{graphic, graphic->material, graphic.As<ui::Label>() ? letters : pictures};
  });
  lin_ = GetNode().GetAllInChildren<CguiOutline>();
}

void Grayscale::Apply(bool grey) {
  // The optional tells "not collected yet" from "collected, but empty", so the search runs only
  // once.
  if (!entries_) Setup();
  for (const Entry& entry : *entries_) {
    // A graphic may have been destroyed since it was collected, hence the test.
    if (entry.graphic) entry.graphic->material = grey ? entry.gry : entry.mat;
  }
  for (const Ref<CguiOutline>& outline : lin_) {
    if (outline) outline->SetEnabled(!grey);
  }
}

namespace ORVFW::uGUI {

REGISTER_COMPONENT(AlphaMask);
REGISTER_COMPONENT(AlphaMaskItem);

void AlphaMask::Apply(Node& item) {
  for (const Ref<ui::Graphic>& graphic : item.GetAllInChildren<ui::Graphic>(Search::kAll)) {
    graphic->material = ReplaceShaderToAlphaMask(graphic->material);
  }
}

Shared<gfx::Material> AlphaMask::ReplaceShaderToAlphaMask(const Shared<gfx::Material>& material) {
  const std::string twin = fmt::format("Hidden/{}", material ? material->shader : ui::kDefaultShader);
  // A material already masked has a shader such as "Hidden/Foo" and looks for "Hidden/Hidden/Foo";
  // where that does not exist, applying the mask again changes nothing.
  if (!gfx::Shader::Find(twin)) return material;
  if (auto made = FirstWhere(matList_, [&](const auto& held) { return held->shader == twin; })) return made;

  const Shared<gfx::Material> masked = material ? material->Copy() : MakeShared<gfx::Material>();
  masked->shader = twin;
  masked->SetTexture("_AlphaTex", texture);
  masked->SetVector("_AlphaTex_ST", Placement());
  return matList_.emplace_back(masked);
}

Vec4 AlphaMask::Placement() {
  if (!placement_) {
    // The corners are read only once, so pending layout has to be settled first.
    ui::UpdateLayouts();
    const auto corners = GetNode().GetRect().WorldCorners();
    // With corners (100, 50) and (300, 150) the scale is (0.005, 0.01) and the offset (-0.5,
    // -0.5), so a world x of 200 maps to 0.5, the middle of the texture.
    const Vec2 scale = 1.0F / Vec2(corners[2] - corners[0]);
    placement_ = Vec4(scale, -Vec2(corners[0]) * scale);
  }
  return *placement_;
}

void AlphaMaskItem::Apply() const {
  if (alphaMask_) alphaMask_->Apply(GetNode());
}

void AlphaMaskItem::OnStart() {
  // A mask handed over before the start wins over the search. With none found, Apply does nothing.
  if (!alphaMask_) alphaMask_ = GetNode().GetInParents<AlphaMask>();
  Apply();
}

}  // namespace ORVFW::uGUI
