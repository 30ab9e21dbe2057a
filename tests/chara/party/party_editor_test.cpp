// The party editor as its hosts set it up, touched as a player touches it. With QUORREL_PICTURES set to a folder, each
// case is kept as a picture there.
#include <cstdlib>

#include "chara/party/sel_chara_deck_ctrl.h"
#include "data/deck/data_manager_deck.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/render/display.h"
#include "engine/ui/hit_test.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;

Protocol::Decks Party(int id, const std::string& name, std::vector<int> members) {
  Protocol::Decks party{.deck_id = id, .deck_name = name, .master_skil_id = 80001};
  for (const int member : members) {
    party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member, .wait_skill = 1});
  }
  return party;
}

class PartyEditorTest : public CharaWorld {
 protected:
  PartyEditorTest() {
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    for (const int id : {kPartner, kHero, kHeroGroupMate}) Own({.chara_id = id, .level = 10});
    DataManager::DmDeck().UpdateUserDataByServer({Party(1, "隊伍1", {kPartner, kHero, 0, 0, -1}),
                                                  Party(2, "隊伍2", {kHero, 0, 0, 0, -1}),
                                                  Party(101, "比試1", {kPartner, kHero, 0, 0, 0})});
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    DataManager::DmUserInfo().optionData->CurrentQuestParty = 2;
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    RunFrames();
  }

  SelCharaDeckCtrl& Editor(const PartyEditor::SetupParam& param, int quest = -1) {
    auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    editor.Setup(param, quest);
    editor.SetActive(true, true);
    RunFrames(15);
    return editor;
  }
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(PartyEditorTest, TheCharacterEditSceneOpensTheStoredPartyWithoutTheWayToBattle) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Keep("party-top");
  EXPECT_EQ(editor.GetDeckId(), 2);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(editor.guiData->charaDeck.Btn_ToBattle->GetNode().IsActive());
  EXPECT_EQ(editor.guiData->charaDeck.Txt_PartyName->GetLabel().Text(), "隊伍2");
}

}  // namespace
