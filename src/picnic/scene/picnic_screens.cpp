/*
 * Builds the picnic's panels and its field once, binds their nodes through the views, and switches
 * them on and off with each visit. The constructor leaves everything inactive; OnEnableScene then
 * activates the roots and puts windows, panels and requests back to their starting state, and
 * OnDisableSceneWait hides the roots again. The menu bar's handlers change no scene themselves:
 * they close panels through callbacks that others set, and write the wanted scene into the shared
 * state.
 */
#include "picnic/scene/picnic_screens.h"

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas_group.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

namespace {

constexpr const char* kTitle = "野餐";
constexpr const char* kBgm = "prd_bgm0031";

bool Closed(const CguiOpenWindowCtrl& window) { return window.FinishedClose(); }

}  // namespace

PicnicScreens::PicnicScreens(PicnicState& state)
    : state_(state),
      basePanel_(Resources::Instantiate(kBasePanel).Require<ExAnimator>()),
      windowPanel_(Resources::Instantiate(kWindowPanel, CanvasManager::SystemMiddleArea())),
      buyPanel_(Resources::Instantiate(kBuyPanel, CanvasManager::SystemMiddleArea())),
      playPanel_(Resources::Instantiate(kPlayPanel, CanvasManager::SystemMiddleArea())),
      field_(Resources::Instantiate(kField)) {
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, base(), true);
  SceneManager::Add3DObjectByBaseField(*field_);
  // Kept inactive, so that whatever is parked under it disappears without being destroyed.
  hidePanel_ = Node::Create("hide", base());
  hidePanel_->SetActive(false);
  view_.emplace(base());
  charaIconAll_ = view_->CharaIconAll;
  charaSelect_ = view_->CharaSelect;
  playIconAll_ = view_->PlayIconAll;
  playSelect_ = view_->PlaySelect;
  leftTop_ = view_->LeftTop;
  rightBtn_ = view_->RightBtn;
  const PicnicWindowView windows(*windowPanel_);
  wipe_ = windows.AEimage_Wipe;
  winItemGet_ = windows.Window_ItemGet;
  winStaminaCharge_ = windows.Window_StaminaCharge;
  energyWindow_.emplace(winStaminaCharge_->GetNode());
  dropWindow_.emplace(winItemGet_->GetNode());
  const PicnicBuyView buy(*buyPanel_);
  winBuy_ = buy.Window_BuyFood;
  buyWindow_.emplace(buy.buy);
  const PicnicPlayWindowView play(*playPanel_);
  winPlay_ = play.Window_PlayItem;
  playWindow_.emplace(play.reward);
  for (Node* node : {&base(), windowPanel_.Get(), buyPanel_.Get(), playPanel_.Get(), field_.Get()})
    node->SetActive(false);
  // Parts that read the field from the state depend on this, so the screens must be built before
  // them.
  state_.field = field_;
}

PicnicScreens::~PicnicScreens() {
  // The base is held by its animator, so its node is reached through that, and only while the ref
  // is set. The hide node is not listed because it was made under the base.
  for (const Ref<Node>& node :
       {Ref<Node>(basePanel_ ? &basePanel_->GetNode() : nullptr), windowPanel_, buyPanel_, playPanel_, field_}) {
    if (node) node->Destroy();
  }
}

void PicnicScreens::OnEnableScene() {
  CanvasManager::SetBgTexture(std::nullopt);
  CanvasManager::HdlCmnMenu().SetupMenu(true, kTitle, {this, &PicnicScreens::OnClickButtonMenuRetrun}, "",
                                        {this, &PicnicScreens::OnClickMoveSequenceButton});
  SoundManager::PlayBGM(kBgm);
  base().SetActive(true);
  basePanel_->ExInit();
  basePanel_->ExPauseAnimationLastFrame(ExCguiStatus::END);
  base().Require<ui::CanvasGroup>().alpha = 1;
  windowPanel_->SetActive(true);
  // The windows lie under the panel just activated; closing them here keeps one left open by the
  // last visit from showing again.
  winItemGet_->ForceClose();
  winStaminaCharge_->ForceClose();
  buyPanel_->SetActive(true);
  winBuy_->ForceClose();
  playPanel_->SetActive(true);
  winPlay_->ForceClose();
  field_->SetActive(true);
  for (Node* node : {charaIconAll_.Get(), playIconAll_.Get(), leftTop_.Get(), rightBtn_.Get()}) node->SetActive(true);
  charaSelect_->SetActive(false);
  playSelect_->SetActive(false);
  wipe_->GetNode().Parent()->SetActive(false);
  // The request that ended the last visit would otherwise still stand, and this visit would begin
  // with a scene change already asked for.
  state_.requestNextScene = SceneName::None;
  state_.requestNextArgs = nullptr;
  state_.hideMode = false;
}

void PicnicScreens::OnDisableScene() { CanvasManager::HdlCmnMenu().SetupMenu(false); }

// Runs after the menu bar has been taken down. It finishes on its first call, so it never holds up
// the leave.
bool PicnicScreens::OnDisableSceneWait() {
  for (Node* node : {&base(), windowPanel_.Get(), buyPanel_.Get(), playPanel_.Get(), field_.Get()})
    node->SetActive(false);
  return true;
}

bool PicnicScreens::UpdateMenu() {
  CanvasManager::HdlCmnMenu().UpdateMenu(true, true);
  return true;
}

bool PicnicScreens::ItemGetClosed() const { return Closed(*winItemGet_); }
bool PicnicScreens::StaminaChargeClosed() const { return Closed(*winStaminaCharge_); }
bool PicnicScreens::BuyClosed() const { return Closed(*winBuy_); }
bool PicnicScreens::PlayClosed() const { return Closed(*winPlay_); }
bool PicnicScreens::BasicClosed() { return Closed(CanvasManager::HdlOpenWindowBasic()); }

void PicnicScreens::OnClickButtonMenuRetrun() {
  // An open panel closes as its OK button does, and the picnic stays.
  if (charaEdited()) {
    closeCharaPanel();
  } else if (playEdited()) {
    closePlayPanel();
  } else {
    state_.requestNextScene = SceneName::SceneHome;
    // Drops arguments that an earlier menu move may have left, which belong to another scene.
    state_.requestNextArgs = nullptr;
  }
}

bool PicnicScreens::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  // Unlike the return button, a move closes both panels without asking which is edited, and the
  // request is written after them, so the move goes ahead in the same press.
  closeCharaPanel();
  closePlayPanel();
  state_.requestNextScene = sceneName;
  state_.requestNextArgs = sceneArgs;
  return true;
}

}  // namespace picnic
