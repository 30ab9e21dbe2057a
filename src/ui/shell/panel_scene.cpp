/*
 * Carries a panel screen through its visits: the panel is made once, each entry sets up the bar,
 * backdrop and music before OnEnter, and each exit ends the routines before OnLeave and then hides
 * the panel. Preparation, sequence and conclusion share one routine host, so a single StopAll ends
 * all three. The scene manager's waits only look at the handles of the first and the last.
 */
#include "ui/shell/panel_scene.h"

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"

void PanelScene::OnCreateScene() {
  using enum SceneManager::CanvasType;
  if (setting_.panel.empty()) {
    panel_ = SceneManager::CreateEmptyPanelByBaseCanvas(FRONT, std::string(EnumName(setting_.scene)));
  } else {
    panel_ = Resources::Instantiate(setting_.panel);
    SceneManager::AddPanelByBaseCanvas(FRONT, *panel_);
  }
  OnCreatePanel(*panel_);
  if (!setting_.showAtEntry) panel_->SetActive(false);
}

void PanelScene::OnEnableScene(const Shared<SceneArgs>& args) {
  // Also ends a conclusion still running from the previous exit.
  routines_.StopAll();
  // Otherwise Update would ask again for the scene that ended the last visit.
  requestNextScene_ = {};
  isEnableMenu_ = true;
  CguiCmnMenuCtrl::OnClickReturnButton back;
  if (setting_.back != PanelBack::kHome) back = {this, &PanelScene::OnClickReturnButton};
  CanvasManager::HdlCmnMenu().SetupMenu(true, setting_.title, std::move(back), "", MenuShortcuts());
  const Backdrop& background = setting_.background;
  if (background.kind == Backdrop::Kind::kObject) {
    CanvasManager::SetBgObj(background.name);
  } else {
    CanvasManager::SetBgTexture(background.name);
  }
  SoundManager::PlayBGM(setting_.music);
  if (setting_.showAtEntry) ShowPanel();
  OnEnter(args);
}

void PanelScene::Update() {
  const bool isLeaving = requestNextScene_.name != SceneName::None;
  // The request is not cleared here, so it is repeated in later frames until the next entry resets
  // it.
  if (isLeaving) SceneManager::Instance()->SetNextScene(requestNextScene_.name, requestNextScene_.args);
  CanvasManager::HdlCmnMenu().UpdateMenu(isEnableMenu_ && !isLeaving && !HoldsMenu());
}

void PanelScene::OnDisableScene() {
  // Has to come before OnLeave: stopping afterwards would also end the conclusion that OnLeave may
  // just have started.
  routines_.StopAll();
  OnLeave();
  panel_->SetActive(false);
}

void PanelScene::OnDestroyScene() {
  routines_.StopAll();
  for (const Ref<Node>& node : owned_) {
    // An owned window may already have been destroyed elsewhere, hence the test.
    if (node) node->Destroy();
  }
  if (panel_) panel_->Destroy();
}

void PanelScene::Prepare(Routine routine) { preparation_ = routines_.Start(std::move(routine)); }

void PanelScene::Conclude(Routine routine) { conclusion_ = routines_.Start(std::move(routine)); }

void PanelScene::Run(Routine routine) {
  sequence_.Stop();
  sequence_ = routines_.Start(std::move(routine));
}

void PanelScene::RequestScene(SceneRequest next) {
  // A later request replaces an earlier one; the move itself is left to Update.
  requestNextScene_ = std::move(next);
  isEnableMenu_ = false;
}
