#include "battle/view/info/info_window.h"

#include "battle/flow/battle_setup.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"

namespace battle {
namespace {

// The menu pauses the battle, so the window's animations are moved on by hand, a frame's worth at a time.
constexpr float kFrameTime = 1.0f / 30;

void Advance(AEImage& image) { image.SetPlayTime(image.playTime() + kFrameTime); }

}  // namespace

InfoWindow::InfoWindow(BattleSceneState& state, BattleHud& hud, const BattleSetup& setup, BattleCamera& camera)
    : state_(state), hud_(hud), setup_(setup), camera_(camera) {
  Wire();
}

InfoWindow::~InfoWindow() = default;

InfoGUI& InfoWindow::Gui() const { return hud_.infoGui(); }

void InfoWindow::Wire() {
  InfoGUI& gui = Gui();
  using Sound = CguiButtonCtrl::SoundType;
  gui.btnClose->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::CANCEL);
  gui.btnClose->androidBackKeyTarget = true;
  gui.btnLeft->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::DISIDE);
  gui.btnRight->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::DISIDE);
}

void InfoWindow::Frame() {
  InfoGUI& gui = Gui();
  const Ref<Node> window = hud_.infoPanel();
  if (!window) return;
  AEImage& open = gui.animAE->GetImage();
  AEImage& close = gui.closeAE->GetImage();
  const auto showField = [this](bool shown) {
    if (camera_.camera) camera_.camera->GetNode().SetActive(shown);
    for (const Ref<Node>& panel : {hud_.frontPanel(), hud_.backPanel()}) {
      if (panel) panel->SetActive(shown);
    }
  };
  if (state_.infoStep < 0) {
    gui.closeAE->GetNode().SetActive(true);
    gui.closeAE->PlayAnimation(CguiAECtrl::AmimeType::END);
    open.SetPlayTime(open.playOutTime());
    gui.anim->ExPlayAnimation("END");
    showField(true);
    state_.infoStep = 0;
    return;
  }
  if (state_.infoStep == 0) {
    if (!window->IsActive()) return;
    Advance(close);
    if (close.playTime() >= close.playOutTime() && !gui.anim->ExIsPlaying()) window->SetActive(false);
    return;
  }
  if (!window->IsActive()) {
    SetCharaInfo(0);
    gui.tabInfo->Setup(0, {this, &InfoWindow::OnClickInfoTab});
    infoTyp = -1;
    OnClickInfoTab(0);
    window->SetActive(true);
    gui.anim->GetNode().SetActive(true);
    gui.anim->ExPlayAnimation("START");
    gui.animAE->GetNode().SetActive(true);
    gui.animAE->PlayAnimation(CguiAECtrl::AmimeType::START);
    gui.closeAE->GetNode().SetActive(false);
    SoundManager::Play("prd_se_friends_profile_open");
    return;
  }
  Advance(open);
  const bool fieldShown = hud_.frontPanel() && hud_.frontPanel()->IsActive();
  if (open.playTime() <= open.playOutTime()) return;
  if (fieldShown) {
    // The window now covers the field, which stops drawing until it closes.
    gui.animAE->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
    showField(false);
  } else {
    open.SetPlayTime(open.playTime() - (open.playOutTime() - open.playInTime()));
  }
}

void InfoWindow::OnClickInfo(CguiButtonCtrl& button) {
  if (state_.menuStep <= 0 || state_.infoStep <= 0) return;
  InfoGUI& gui = Gui();
  if (&button == gui.btnLeft.Get() || &button == gui.btnRight.Get()) {
    SetCharaInfo(&button == gui.btnLeft.Get() ? infoNo - 1 : infoNo + 1);
    gui.anim->ExPlayAnimation("START_SUB");
    return;
  }
  state_.infoStep = -1;
}

bool InfoWindow::OnClickInfoTab(int index) {
  if (state_.menuStep < 1 || state_.infoStep < 1 || index == infoTyp) return false;
  infoTyp = index;
  InfoGUI& gui = Gui();
  gui.infStatus->SetActive(index == 0);
  gui.infSkill->SetActive(index == 1);
  gui.infBuff->SetActive(index == 2);
  return true;
}

void InfoWindow::SetCharaInfo(int idx) {
  const Battle& b = state_.b();
  if (b.player.empty()) return;
  infoNo = WrapInfoIndex(idx, static_cast<int>(b.player.size()));
  const Friends& ply = *b.player.at(static_cast<std::size_t>(infoNo));
  InfoGUI& gui = Gui();
  gui.txtName->SetText(ply.charaName);
  const DeckInfo& deck = state_.resultArgs->deck;
  gui.mrkHelper->SetActive(!b.pvpBattle && !b.trainingBattle && ply.number - 1 == deck.deckHelperIndex);
}

}  // namespace battle
