// The party editor's windows and the master-skill confirmation over the sample world's veteran, filled as their screens
// fill them, keep their frames on the screen and their texts in their boxes, on a wide, a usual and a square screen.
// With QUORREL_PICTURES set to a folder, each window is kept as a picture there.
#include "chara/edit/master_skill/master_skill_screen.h"
#include "chara/edit/master_skill/sel_master_skill_ctrl.h"
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "chara/party/tactics/sel_tactics_skill_change_window_ctrl.h"
#include "chara/party/tactics/sel_tactics_skill_info_window_ctrl.h"
#include "data/chara/data_manager_chara.h"
#include "tests/support/ui/window_look.h"

namespace {

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

using DeckWindowGallery = window_look::Gallery;

TEST_P(DeckWindowGallery, TheAutomaticFormationFitsTheScreen) {
  RecommendedDeckWindowCtrl& window = CanvasManager::HdlOpenWindowRecommendedDeck();
  window.Register({.questOneId = Unowned([] { return 10010101; })});
  window.Open();
  CguiOpenWindowCtrl& frame = window.GetNode().Require<CguiOpenWindowCtrl>();
  Look(frame, "auto-deck");
  Close(frame);
}

TEST_P(DeckWindowGallery, TheTacticsWindowsFitTheScreen) {
  const auto skills = DataManager::DmChara().GetTacticsSkillStaticData();
  ASSERT_FALSE(skills.empty());
  SelTacticsSkillInfoWindowCtrl& info = CanvasManager::HdlOpenWindowTacticsSkillInfo();
  for (const auto& skill : skills) {
    info.Open({.pvpTacticsTypeId = skill->id, .pvpTacticsTermsTypeId = 3, .pvpTacticsTermsValueId = 2});
    Look(info.GetNode().Require<CguiOpenWindowCtrl>(), fmt::format("tactics-info-{}", skill->id));
    Close(info.GetNode().Require<CguiOpenWindowCtrl>());
  }
  SelTacticsSkillChangeWindowCtrl& change = CanvasManager::HdlOpenWindowTacticsSkillChange();
  for (const auto& skill : skills) {
    change.Open({.pvpTacticsTypeId = skill->id});
    Look(change.GetNode().Require<CguiOpenWindowCtrl>(), fmt::format("tactics-change-{}", skill->id));
    Close(change.GetNode().Require<CguiOpenWindowCtrl>());
  }
}

TEST_P(DeckWindowGallery, TheMasterSkillConfirmationFitsTheScreen) {
  NoHost host;
  MasterSkillScreen screen;
  screen.Init(*panel, host);
  screen.Enter({});
  RunFrames(30);
  SelMasterSkillCtrl& ctrl = screen.Ctrl();
  // Every skill, with a feed that takes it to its top level.
  for (int index = 0; index < Count(ctrl.MasterSkillPackDataList); ++index) {
    SelMasterSkillCtrl::GrowSkillData feed = ctrl.selectGrowSkillData;
    feed.skillPackData = ctrl.MasterSkillPackDataList[index];
    feed.useItem.num = 32;
    ctrl.masterSkillGrowWindow->Setup(feed);
    ctrl.masterSkillGrowWindow->owCtrl->Open();
    Look(*ctrl.masterSkillGrowWindow->owCtrl, fmt::format("master-skill-confirm-{}", feed.skillPackData->id));
    Close(*ctrl.masterSkillGrowWindow->owCtrl);
  }
  screen.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Screens, DeckWindowGallery, testing::ValuesIn(window_look::kScreens), window_look::ScreenName);

}  // namespace
