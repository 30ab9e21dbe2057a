#include "chara/grow/grow_flow.h"

#include "data/data_manager.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace chara_grow {

GrowRequestMask::GrowRequestMask(SelCharaGrowHost& host) {
  host.SetEffectStatus(EffectStatus::ReqServer);
  CanvasManager::SetEnableCmnTouchMask(true);
}

GrowRequestMask::~GrowRequestMask() { CanvasManager::SetEnableCmnTouchMask(false); }

Task<bool> GrowAnswered(SelCharaGrowHost* host, int charaId) {
  const bool answered = co_await RequestsAnswered();
  if (!answered) host->CharaGrowSetup(charaId, false);
  co_return answered;
}

Routine MotionThenStandBy(Ref<RenderTextureChara> figure, CharaMotionDefine::ActKey key) {
  if (figure) co_await figure->PlayToEnd(key);
  if (figure) figure->SetAnimation(CharaMotionDefine::ActKey::SCENARIO_STAND_BY, true);
}

void PlayOnce(CguiAECtrl& ae) {
  ae.GetNode().SetActive(true);
  ae.GetImage().SetPlayTime(0);
  ae.GetImage().autoPlay = true;
  ae.GetImage().playLoop = false;
  ae.PlayAnimation(CguiAECtrl::AmimeType::START);
}

void ShowColour(CguiTextCtrl& text, const std::string& id) {
  if (const auto* colours = text.GetNode().Peek<CguiColorCtrl>()) {
    const Color colour = colours->GetGameObjectById(id);
    text.SetTextDefaultColor(colour);
    text.GetLabel().SetColor(colour);
  }
}

}  // namespace chara_grow
