/*
 * Holds the steps that the growth tabs repeat around a server request and its result. A flow keeps
 * a GrowRequestHold in its coroutine frame while it awaits GrowAnswered, so the touch mask comes
 * off however the flow ends. The tabs' windows take their place beside that same mask on the
 * system panel, which is why their sibling order matters here.
 */
#include "chara/grow/grow_flow.h"

#include "chara/grow/chara_grow_rules.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace chara_grow {

int Owned(int itemId) { return static_cast<int>(DataManager::DmItem().GetUserItemData(itemId).num); }
int Gold() { return Owned(kCoinItemId); }

Node& MakeTabWindows(std::string_view path, Node& parent) {
  Node& windows = Resources::Instantiate(path, parent);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, windows, true);
  // Set again after the canvas registration, so that `parent` is the final parent whatever the
  // registration did with the node.
  windows.SetParent(parent);
  return windows;
}

Node& MakeTabWindowsBelowMask(std::string_view path) {
  Node& panel = CanvasManager::SystemPanel();
  Node& windows = MakeTabWindows(path, panel);
  // A sibling index only means something among children of one parent, hence the parent test. With
  // the mask at index 5, the windows take 5 and the mask moves to 6; without a mask they stay
  // where they were made.
  if (const Ref<Node> mask = CanvasManager::Windows().FindNode(WindowId::TouchMask); mask && mask->Parent() == &panel) {
    windows.SetSiblingIndex(mask->SiblingIndex());
  }
  return windows;
}

GrowRequestHold::GrowRequestHold(SelCharaGrowHost& host, MissionNoticeHold notices) : notices_(std::move(notices)) {
  host.SetEffectStatus(EffectStatus::ReqServer);
  CanvasManager::SetEnableCmnTouchMask(true);
}

GrowRequestHold::~GrowRequestHold() { ReleaseMask(); }

// The exchange makes a second call do nothing, so a flow that let the mask go early does not
// switch off, in its destructor, a mask that something else has put on since.
void GrowRequestHold::ReleaseMask() {
  if (std::exchange(masked_, false)) CanvasManager::SetEnableCmnTouchMask(false);
}

void PlayOnce(CguiAECtrl& ae) {
  ae.GetNode().SetActive(true);
  ae.GetImage().SetPlayTime(0);
  ae.GetImage().autoPlay = true;
  ae.GetImage().playLoop = false;
  ae.PlayAnimation(CguiAECtrl::AmimeType::START);
}

Routine FinalMotion(Ref<RenderTextureChara> figure, CharaMotionDefine::ActKey key) {
  if (figure) co_await figure->PlayToEnd(key);
  // Tested a second time because the figure can be destroyed while the motion is awaited.
  if (figure) figure->SetAnimation(CharaMotionDefine::ActKey::SCENARIO_STAND_BY, true);
}

Task<bool> GrowAnswered(SelCharaGrowHost* host, int charaId) {
  const bool answered = co_await RequestsAnswered();
  if (!answered) host->CharaGrowSetup(charaId, false);
  co_return answered;
}

void ShowColour(CguiTextCtrl& text, const std::string& id) {
  if (const auto* colours = text.GetNode().Peek<CguiColorCtrl>()) {
    const Color colour = colours->GetGameObjectById(id);
    text.SetTextColor(colour);
  }
}

}  // namespace chara_grow
