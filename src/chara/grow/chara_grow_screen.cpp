#include "chara/grow/chara_grow_screen.h"

#include "chara/grow/sel_chara_grow_ctrl.h"
#include "engine/scene/node.h"

void CharaGrowScreen::Init(Node& basePanel, CharaEditHost& host) {
  MakePanel("SelCharaGrow", basePanel, [&](SelCharaGrowCtrl& ctrl) { ctrl.Init(&host); });
}

void CharaGrowScreen::Enter(const CharaEditEntry& entry) {
  ShowPanel();
  ctrl_->GetNode().SetActive(true);
  ctrl_->Setup();
  // A visit that a record brings at once, from another screen, keeps to its friend: no paging, and, from the battle
  // selector, no detail of her either. Through the top menu both are there.
  const SceneName back = entry.atOnce && entry.args ? entry.args->menuBackSceneName : SceneName::None;
  ctrl_->SetupParam(back == SceneName::None, back != SceneName::SceneBattleSelector);
  if (entry.args && entry.args->growCharaId != 0) {
    const int charaId = entry.args->growCharaId;
    entry.args->growCharaId = 0;
    ctrl_->SetupBySceneForce(charaId, entry.args->growTab, entry.atOnce && entry.args->openItemWindow);
  }
}

void CharaGrowScreen::Disable() {
  if (ctrl_) ctrl_->SetDisable();
  Leave();
}

void CharaGrowScreen::OnClickMenuReturn(Callback<> backToTop) { ctrl_->OnClickMenuReturn(std::move(backToTop)); }

void CharaGrowScreen::SetTutorial(bool isTutorial) { ctrl_->IsTutorial = isTutorial; }

std::unique_ptr<CharaEditScreen> MakeCharaGrowScreen() { return std::make_unique<CharaGrowScreen>(); }
