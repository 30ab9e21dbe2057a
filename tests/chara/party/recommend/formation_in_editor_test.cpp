// The automatic formation as the party editor opens it: the filled copy becomes the editor's unsaved party, and a
// quest's enemies mark the attributes that fare well or badly against them.
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "data/deck/data_manager_deck.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/deck.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using testing::ElementsAre;

// In a party's character list, -1 marks the helper's slot and 0 an empty one. Forming a party
// fills the empty slots but has to leave the -1 where it is, last of the five.
constexpr int kHelperSlot = -1;
constexpr int kParty = 2;
// A quest of the story whose enemies are red and aqua.
constexpr int kQuest = 11101;

// Builds a player with four characters and one saved party, then drives the real editor and
// formation window by touches. Only the partner stands in the party at first, so a formed party
// can be told from the saved one.
class FormationInEditorTest : public CharaWorld {
 protected:
  FormationInEditorTest() {
    // The rows form a chain in which a row names its parent: quest 11101 belongs to group 1111,
    // that to map 111, that to chapter 11. They go in before BuildTables, which makes the lookups
    // from them.
    AddRows<ORVFW::Mst::MstQuestChapterData>({{.chapterId = 11, .category = 1}});
    AddRows<ORVFW::Mst::MstQuestMapData>({{.mapId = 111, .chapterId = 11}});
    AddRows<ORVFW::Mst::MstQuestQuestgroupData>({{.questGroupId = 1111, .mapId = 111}});
    AddRows<ORVFW::Mst::MstQuestQuestoneData>({{.questOneId = kQuest, .questGroupId = 1111}});
    BuildTables();
    // The enemies' attributes are written straight into the built quest, so this has to come after
    // BuildTables; before it there is no pack to look up.
    DataManager::DmQuest().GetQuestOnePackData(kQuest)->questOne->ennemyAttrMask =
        CharaDef::AttributeMask::RED | CharaDef::AttributeMask::AQUA;
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    // Equal levels leave strength out of the choice, so attribute and id decide. The four count as
    // only two characters: partner and second form, hero and group mate.
    for (const int id : {kPartner, kHero, kHeroGroupMate, kPartnerVariant}) Own({.chara_id = id, .level = 10});
    Protocol::Decks party{.deck_id = kParty, .deck_name = "隊伍2", .master_skil_id = 80001};
    for (const int member : {kPartner, 0, 0, 0, kHelperSlot}) {
      // The index is worked out before the push, so it counts from 1: the partner gets 1 and the
      // helper's slot 5.
      party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member, .wait_skill = 1});
    }
    DataManager::DmDeck().UpdateUserDataByServer({party});
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    // Makes party 2 the current one, which is the party the editor then opens with.
    DataManager::DmUserInfo().optionData->CurrentQuestParty = kParty;
    RunFrames();
  }

  // Shows the editor for a quest, or for none with -1, and runs frames so that its buttons can be
  // touched. The editor belongs to the canvas; tests only borrow the reference.
  SelCharaDeckCtrl& Editor(int quest) {
    auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    editor.Setup({.callScene = SceneName::SceneCharaEdit}, quest);
    editor.SetActive(true, true);
    RunFrames(15);
    return editor;
  }
  // Presses and releases in separate frames, so that the interface sees a whole touch, then leaves
  // time for what the touch starts.
  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  static CguiOpenWindowCtrl& Frame() {
    return CanvasManager::HdlOpenWindowRecommendedDeck().GetNode().Require<CguiOpenWindowCtrl>();
  }
  static Node& Contents() {
    return CanvasManager::HdlOpenWindowRecommendedDeck().GetNode().At("Base/Window/Contents"_path);
  }
  // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
  // it in ASSERT_NO_FATAL_FAILURE, as they do with Answer.
  void OpenFrom(SelCharaDeckCtrl& editor) {
    Tap(editor.guiData->charaDeck.Btn_AutoDeck->GetNode());
    ASSERT_EQ(editor.currentMode, Mode::OW_RECOMMEND);
    ASSERT_TRUE(RunUntil([] { return Frame().FinishedOpen(); }, 60));
  }
  void Answer(std::string_view button) {
    Tap(Frame().m_WindowRectTransform->At(EnginePath(button)));
    ASSERT_TRUE(RunUntil([] { return Frame().FinishedClose(); }, 60));
  }
};

TEST_F(FormationInEditorTest, TheFormedPartyBecomesTheEditorsUnsavedParty) {
  SelCharaDeckCtrl& editor = Editor(-1);
  // With no quest there are no enemies to show, hence the inactive EnemyInfo below.
  ASSERT_NO_FATAL_FAILURE(OpenFrom(editor));
  EXPECT_FALSE(Contents().At("EnemyInfo"_path).IsActive());
  // The blue hero first; of the red ones the partner's second form, whose id is the higher of equals.
  Tap(Contents().At("AtrSelect/Btn03"_path));
  ASSERT_NO_FATAL_FAILURE(Answer("ButtonR"));
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  // The result lands in the editor's clone, which now differs from the stored party.
  EXPECT_TRUE(editor.IsChangeClone());
  EXPECT_THAT(editor.currentDeckClone->charaIdList, ElementsAre(kHero, kPartnerVariant, 0, 0, kHelperSlot));
  // Nothing is sent until the player saves.
  EXPECT_THAT(DataManager::DmDeck().GetUserDeckById(kParty)->charaIdList, ElementsAre(kPartner, 0, 0, 0, kHelperSlot));
  EXPECT_TRUE(server.Requests<DeckUpdateCmd>().empty());
}

TEST_F(FormationInEditorTest, CancellingLeavesTheEditorsPartyAlone) {
  SelCharaDeckCtrl& editor = Editor(-1);
  ASSERT_NO_FATAL_FAILURE(OpenFrom(editor));
  // Cancelling must end the recommend mode too, without marking the clone as changed.
  ASSERT_NO_FATAL_FAILURE(Answer("ButtonL"));
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(editor.IsChangeClone());
  EXPECT_THAT(editor.currentDeckClone->charaIdList, ElementsAre(kPartner, 0, 0, 0, kHelperSlot));
}

TEST_F(FormationInEditorTest, AQuestsEnemiesLightTheirAttributesAndMarkTheMatches) {
  SelCharaDeckCtrl& editor = Editor(kQuest);
  ASSERT_NO_FATAL_FAILURE(OpenFrom(editor));
  Node& contents = Contents();
  EXPECT_TRUE(contents.At("EnemyInfo"_path).IsActive());
  // Against red and aqua: blue beats red, lime beats aqua; green loses to red, pink to aqua.
  const std::tuple<const char*, bool, bool> marks[] = {
      {"Btn01", false, false}, {"Btn02", false, true}, {"Btn03", true, false},
      {"Btn04", false, true},  {"Btn05", true, false}, {"Btn06", false, false},
  };
  // Both marks are checked on all six buttons, so a mark that lights wrongly fails as surely as a
  // missing one. Red and aqua themselves, on the first and last buttons, get neither.
  for (const auto& [button, good, bad] : marks) {
    EXPECT_EQ(contents.At(EnginePath(std::string("AtrSelect/") + button + "/Mark_Good_Bad/Mark_Good")).IsActive(), good)
        << button;
    EXPECT_EQ(contents.At(EnginePath(std::string("AtrSelect/") + button + "/Mark_Good_Bad/Mark_Bad")).IsActive(), bad)
        << button;
  }
  // Closing by the corner button also has to bring the editor back to its top mode.
  ASSERT_NO_FATAL_FAILURE(Answer("BtnClose"));
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
}

}  // namespace
