#include "social/options/scene_option.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "social/options/sel_option_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

void SceneOption::OnCreateScene() {
  basePanel_ = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneOption");
  selOptionCtrl_ = basePanel_->Add<SelOptionCtrl>();
  selOptionCtrl_->Init();
}

void SceneOption::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  SelOptionCtrl* screen = selOptionCtrl_.Get();
  CanvasManager::HdlCmnMenu().SetupMenu(true, "選項", {screen, &SelOptionCtrl::OnClickReturnButton}, "",
                                        {screen, &SelOptionCtrl::OnClickMoveSequenceButton});
  CanvasManager::SetBgTexture("selbg_home_in");
  SoundManager::PlayBGM("prd_bgm0013");
  voiceSheet_ = SoundManager::CharaIdToSheet(DataManager::DmUserInfo().favoriteCharaId);
  LoadCueSheet_ = SoundManager::LoadCueSheetWithDownload(voiceSheet_);
  basePanel_->SetActive(true);
  screen->Setup(voiceSheet_);
}

void SceneOption::Update() { CanvasManager::HdlCmnMenu().UpdateMenu(true); }

void SceneOption::OnDisableScene() {
  SoundManager::UnloadCueSheet(voiceSheet_);
  basePanel_->SetActive(false);
}
