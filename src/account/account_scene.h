// AccountScene: what the transfer and binding scenes share: one panel with one controller, below the menu bar.
#pragma once

#include "core/scene/base_scene.h"
#include "core/sound/sound_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

// Create must run before Show or OnDisableScene, since both use the panel without a check; only
// OnDestroyScene copes with a panel that was never made. Controller must be a component with an
// Init method.
template <class Controller>
class AccountScene : public BaseScene {
 public:
  void OnDisableScene() override { basePanel_->SetActive(false); }
  void OnDestroyScene() override {
    if (basePanel_) basePanel_->Destroy();
  }

 protected:
  void Create(SceneName name) {
    basePanel_ = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, EnumName(name));
    controller_ = basePanel_->Add<Controller>();
    // Show does not call Init again, so state that belongs to one visit is for the derived scene
    // to reset.
    controller_->Init();
  }

  void Show(const std::string& title, CguiCmnMenuCtrl::OnClickReturnButton onReturn) {
    CanvasManager::HdlCmnMenu().SetupMenu(true, title, std::move(onReturn));
    CanvasManager::SetBgTexture("selbg_home_in");
    SoundManager::PlayBGM("prd_bgm0013");
    basePanel_->SetActive(true);
  }

  Ref<Controller> controller_;

 private:
  Ref<Node> basePanel_;
};
