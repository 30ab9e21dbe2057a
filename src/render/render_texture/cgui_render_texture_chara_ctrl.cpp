/*
 * Keeps at most one widget at a time, created under `trans` or this node, and hands out its
 * character's node.
 */
#include "render/render_texture/cgui_render_texture_chara_ctrl.h"

#include "render/render_texture/render_texture_chara.h"

REGISTER_COMPONENT(CguiRenderTextureCharaCtrl);

void CguiRenderTextureCharaCtrl::OnCreate() {
  if (!disableAwakeCreate) Create();
}

RenderTextureChara& CguiRenderTextureCharaCtrl::Create() {
  if (!renderTextureChara) renderTextureChara = RenderTextureChara::Create(trans ? *trans : GetNode());
  return *renderTextureChara;
}

void CguiRenderTextureCharaCtrl::Destroy() {
  // The reference is cleared first, so GetCharaTransform is empty at once and Create can make a
  // new widget.
  if (const auto widget = std::exchange(renderTextureChara, nullptr)) widget->GetNode().Destroy();
}

Ref<Node> CguiRenderTextureCharaCtrl::GetCharaTransform() const {
  return renderTextureChara ? &renderTextureChara->GetChara() : nullptr;
}
