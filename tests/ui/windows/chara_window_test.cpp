// The character detail window over the sample world's veteran, played by taps.
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/chara/data_manager_chara.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/scene/engine_path.h"
#include "render/render_texture/render_texture_chara.h"
#include "tests/support/ui/games_shell.h"
#include "tests/support/ui/icon_test.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using Preset = DetailParamSetting::Preset;

// The window under test belongs to CanvasManager, not to the fixture, so what one opening leaves
// in it meets the next opening of the same test. Several tests rely on that. The helpers below
// hold fatal assertions, which end just the helper itself; callers wrap them in
// ASSERT_NO_FATAL_FAILURE so that the test stops too.
class CharaWindowTest : public IconTest {
 protected:
  static CharaWindowCtrl& Window() { return CanvasManager::HdlCharaWindowCtrl(); }
  // Paths start beneath the window's own node, so "All/Btn_Close" names a child of the window and
  // not of the canvas.
  static Node& At(std::string_view path) { return Window().GetNode().At(EnginePath(path)); }
  // This asks about the whole chain of parents: a button whose own flag is set still counts as
  // hidden under an inactive parent. Tests that need the node's own flag call IsActive instead.
  static bool Shows(std::string_view path) { return At(path).IsActiveInHierarchy(); }

  // The list is a copy but its elements are shared with the data manager, so writing to a
  // character's dynamicData here changes the player's own record.
  static DetailParamSetting::CharaList Owned() { return ValuesOf(DataManager::DmChara().GetUserCharaMap()); }
  // One of hers whose promotions open her second face but not her third.
  static Shared<CharaPackData> TwiceRaised() {
    // The match is exact. At 3 promotions the third face would be open as well, and the tests that
    // expect a lock on it would fail.
    for (const Shared<CharaPackData>& chara : Owned()) {
      if (chara->dynamicData->promoteNum == 2) return chara;
    }
    // Null means that the player has nobody at exactly two promotions; callers assert on the
    // result before they use it.
    return nullptr;
  }

  // Without a list the setting receives nullopt, not an empty list. The callback is tied to the
  // fixture and counts into closes.
  void Open(const Shared<CharaPackData>& chara, Preset preset, std::optional<DetailParamSetting::CharaList> list = {}) {
    Window().Open(chara, MakeShared<DetailParamSetting>(preset, std::move(list)), {this, [this] { ++closes; }});
    ASSERT_TRUE(RunUntil([] { return Window().FinishedOpen(); }, 120));
  }
  // Paging waits for the figure of the character on show.
  void WaitForFigure() {
    // The figure is the first child of RenderChara, so this may be called only once the window has
    // made one. Finishing the window's opening is a separate condition from FinishedSetup.
    ASSERT_TRUE(
        RunUntil([] { return At("All/Mask/RenderChara").Child(0).Require<RenderTextureChara>().FinishedSetup; }, 300));
  }
  // This goes through the button as a player would, so the callback given to Open runs. Calling
  // Window().Close() directly takes the other way, without the callback.
  void CloseByButton() {
    Tap(At("All/Btn_Close"));
    ASSERT_TRUE(RunUntil([] { return !Window().IsActive(); }, 60));
  }

  // The count runs over all openings of one test and is not reset by Open.
  int closes = 0;
};

TEST_F(CharaWindowTest, AnOwnCharacterShowsEveryButtonAndACopyOfHerOnlyTheCloseButton) {
  const DetailParamSetting::CharaList list = Owned();
  ASSERT_NO_FATAL_FAILURE(Open(list.front(), Preset::HOME_LIST, list));
  for (const char* button : {"All/Btn_Yaji_Left", "All/Btn_Yaji_Right", "All/Btn_Grow", "All/Btn_Scenario",
                             "All/Btn_View", "All/Btn_DressUp", "All/Btn_Close"}) {
    EXPECT_TRUE(Shows(button)) << button;
  }
  EXPECT_EQ(TextAt(Window().GetNode(), "All/Name/Txt_Name"), list.front()->staticData->baseData.name);
  ASSERT_NO_FATAL_FAILURE(CloseByButton());

  // The copy has the same contents as the original, including the shared dynamicData. What hides
  // the buttons is therefore not a value in her record: the window is given a different object, in
  // a list of one.
  const auto copy = MakeShared<CharaPackData>(*list.front());
  ASSERT_NO_FATAL_FAILURE(Open(copy, Preset::HOME_LIST, DetailParamSetting::CharaList{copy}));
  for (const char* button : {"All/Btn_Yaji_Left", "All/Btn_Yaji_Right", "All/Btn_Grow", "All/Btn_Scenario",
                             "All/Btn_View", "All/Btn_DressUp"}) {
    EXPECT_FALSE(Shows(button)) << button;
  }
  EXPECT_TRUE(Shows("All/Btn_Close"));
}

TEST_F(CharaWindowTest, PagingWrapsAcrossBothEndsOfTheList) {
  const DetailParamSetting::CharaList list = Owned();
  // With two entries, at(1) and back() would be the same character, and a step in the wrong
  // direction would go unnoticed. With three, left from index 0 gives 2, right gives 0 again and
  // right once more gives 1.
  ASSERT_GE(list.size(), 3U);
  ASSERT_NO_FATAL_FAILURE(Open(list.front(), Preset::HOME_LIST, list));
  Tap(At("All/Btn_Yaji_Left"));
  EXPECT_EQ(Window().CurrentChara(), list.back());
  EXPECT_EQ(TextAt(Window().GetNode(), "All/Name/Txt_Name"), list.back()->staticData->baseData.name);
  ASSERT_NO_FATAL_FAILURE(WaitForFigure());
  Tap(At("All/Btn_Yaji_Right"));
  EXPECT_EQ(Window().CurrentChara(), list.front());
  ASSERT_NO_FATAL_FAILURE(WaitForFigure());
  Tap(At("All/Btn_Yaji_Right"));
  EXPECT_EQ(Window().CurrentChara(), list.at(1));
}

TEST_F(CharaWindowTest, ClosingRunsItsAnimationBeforeTheWindowAndItsFigureGo) {
  ASSERT_NO_FATAL_FAILURE(Open(Owned().front(), Preset::MINE_EASY));
  EXPECT_EQ(At("All/Mask/RenderChara").ChildCount(), 1);
  Window().Close();
  // Close has returned but no frame has run since, so the window must still be there to play its
  // animation.
  EXPECT_TRUE(Window().IsActive());
  ASSERT_TRUE(RunUntil([] { return !Window().IsActive(); }, 60));
  // The figure is checked at the moment the window turns inactive, with no further frames allowed
  // for its removal.
  EXPECT_EQ(At("All/Mask/RenderChara").ChildCount(), 0);
  // Only the close button calls the caller back.
  EXPECT_EQ(closes, 0);
  ASSERT_NO_FATAL_FAILURE(Open(Owned().front(), Preset::MINE_EASY));
  ASSERT_NO_FATAL_FAILURE(CloseByButton());
  // The total is 1 although the window has closed twice: the direct Close added nothing and the
  // button added one.
  EXPECT_EQ(closes, 1);
}

TEST_F(CharaWindowTest, AnOpeningWhileItClosesKeepsTheWindowAndItsFigure) {
  const DetailParamSetting::CharaList list = Owned();
  ASSERT_NO_FATAL_FAILURE(Open(list.front(), Preset::MINE_EASY));
  Window().Close();
  // One frame lets the closing get under way, so the next opening meets it halfway and not before
  // it has begun.
  RunFrames(1);
  ASSERT_NO_FATAL_FAILURE(Open(list.at(1), Preset::MINE_EASY));
  // Other tests give a closing 60 frames to end. Running as many here would let a leftover of the
  // first closing hide the window or take the new figure away.
  RunFrames(60);
  EXPECT_TRUE(Window().IsActive());
  EXPECT_TRUE(Shows("All/Btn_Close"));
  // Exactly one figure: the first character's must be gone, and the second's must not have been
  // removed with it.
  EXPECT_EQ(At("All/Mask/RenderChara").ChildCount(), 1);
}

TEST_F(CharaWindowTest, ALockedFaceTellsWhatOpensItAndAnOpenOneIsStoredOnClose) {
  const Shared<CharaPackData> chara = TwiceRaised();
  ASSERT_TRUE(chara);
  // Starting from 0 makes the 2 read at the end a result of this test and not a choice stored
  // earlier.
  chara->dynamicData->selectFaceIconId = 0;
  ASSERT_NO_FATAL_FAILURE(Open(chara, Preset::MINE_EASY));
  Tap(At("All/RightBase/TabGroup/Tab03"));
  Node& faces = At("All/RightBase/Info_Profile/IconSetting");
  // She stands at two promotions. Face 2 is open, face 3 asks for three and face 4 for four, which
  // is why the texts below name 4 and 3.
  EXPECT_FALSE(faces.At("Icon_Chara02/Mark_Lock"_path).IsActive());
  EXPECT_TRUE(faces.At("Icon_Chara03/Mark_Lock"_path).IsActive());
  EXPECT_EQ(TextAt(faces, "Icon_Chara04/Mark_Lock/Txt_LockInfo"), "野性解放\n4階段達成");

  // A tap on a locked face opens the condition window. The choice itself is checked further down,
  // on an open face.
  Tap(faces.At("Icon_Chara03/Icon_CharaSet"_path));
  const CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return conditions.GetNode().IsActive(); }));
  EXPECT_EQ(TextAt(conditions.GetNode(), "Base/Window/Grid/OpenInfo_01/Txt_LockInfo"), "野性解放3階段達成");
  // The condition window has to be gone before the next tap, which aims at a face in the window
  // beneath it.
  conditions.Window().ForceClose();
  RunFrames(30);

  Tap(faces.At("Icon_Chara02/Icon_CharaSet"_path));
  EXPECT_TRUE(faces.At("Icon_Chara02/Icon_CharaSet/Current"_path).IsActive());
  EXPECT_FALSE(faces.At("Icon_Chara01/Icon_CharaSet/Current"_path).IsActive());
  ASSERT_NO_FATAL_FAILURE(CloseByButton());
  // Closing is what sends the chosen face, so the stored value is read only after the server has
  // answered.
  ASSERT_TRUE(Answered());
  // The record is fetched again by id, so the check covers what the data manager holds after the
  // answer.
  EXPECT_EQ(DataManager::DmChara().GetUserCharaData(chara->id)->dynamicData->selectFaceIconId, 2);
}

// The skill tab's trait stays locked until her first wild release: a touch on its lock tells what opens it, however
// often the window has been set up on her.
TEST_F(CharaWindowTest, ALockedTraitTellsWhatOpensIt) {
  const Shared<CharaPackData> chara = Owned().front();
  // The character is the player's own object, so her real count is kept and put back at the end.
  // At 0 the trait is locked whatever the sample world gave her.
  const int promoteNum = std::exchange(chara->dynamicData->promoteNum, 0);
  // Two full rounds of opening and closing come first, so the tap below meets nodes that have been
  // set up three times on the same character.
  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_NO_FATAL_FAILURE(Open(chara, Preset::MINE_EASY));
    ASSERT_NO_FATAL_FAILURE(CloseByButton());
  }
  ASSERT_NO_FATAL_FAILURE(Open(chara, Preset::MINE_EASY));
  Tap(At("All/RightBase/TabGroup/Tab02"));
  Node& lock = At("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_04/Disable");
  ASSERT_TRUE(lock.IsActive());
  Tap(lock);
  const CmnReleaseConditionWindowCtrl& conditions = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  ASSERT_TRUE(RunUntil([&] { return conditions.Window().FinishedOpen(); }));
  EXPECT_EQ(TextAt(conditions.GetNode(), "Base/Window/Title/Text"), "「特性」解放條件");
  EXPECT_EQ(TextAt(conditions.GetNode(), "Base/Window/Grid/OpenInfo_01/Txt_LockInfo"), "野性解放１階段達成");
  // The trait has a single condition. The second row must be hidden, not left over with some other
  // text.
  EXPECT_FALSE(conditions.GetNode().At("Base/Window/Grid/OpenInfo_02"_path).IsActive());
  conditions.Window().ForceClose();
  RunFrames(30);
  chara->dynamicData->promoteNum = promoteNum;
}

// The miracle's level on the skill tab: her own at hers, another player's friend (a copy, with her own record) at
// the level that she has reached, and one made for display at the top level.
TEST_F(CharaWindowTest, TheSkillTabShowsTheMiracleAtTheLevelThatTheCharacterHasReached) {
  const Shared<CharaPackData> own = Owned().front();
  // The level text is meaningful only for a character whose miracle is available, so this guards
  // the choice of the sample character.
  ASSERT_TRUE(own->dynamicData->miracleAvailable());
  const int ownLevel = own->dynamicData->artsLevel;
  const auto friendOfAnother = MakeShared<CharaPackData>(*own);
  // Copying the pack copies just the pointer to dynamicData. Without a record of its own, the new
  // owner type and level would be written into the player's character too.
  friendOfAnother->dynamicData = MakeShared<CharaDynamicData>(*own->dynamicData);
  friendOfAnother->dynamicData->OwnerType = CharaDynamicData::CharaOwnerType::Helper;
  // The friend's level must differ from the player's: an own level of 2 gives 3, and any other
  // gives 2. If the window showed the player's level for the friend, the text would not match.
  friendOfAnother->dynamicData->artsLevel = ownLevel == 2 ? 3 : 2;
  const struct {
    const char* what;
    Shared<CharaPackData> chara;
    Preset preset;
    int level;
  } cases[] = {{"her own", own, Preset::MINE_EASY, ownLevel},
               {"another player's friend", friendOfAnother, Preset::OTHER, friendOfAnother->dynamicData->artsLevel},
               {"a helper in the party", friendOfAnother, Preset::OTHER_WITH_PELKABOARD,
                friendOfAnother->dynamicData->artsLevel},
               {"one on display", CharaPackData::MakeInitial(own->id), Preset::DISPLAY, 5}};
  // The cases share one window, so each opening must also replace the level that the previous case
  // left in the label.
  for (const auto& [what, chara, preset, level] : cases) {
    SCOPED_TRACE(what);
    ASSERT_NO_FATAL_FAILURE(Open(chara, preset));
    EXPECT_EQ(TextAt(Window().GetNode(),
                     "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_01/Num_Lv"),
              "Lv." + std::to_string(level));
    ASSERT_NO_FATAL_FAILURE(CloseByButton());
  }
}

// Another player's friend has no faces to choose: none of them shows a lock, also after one's own friend showed hers.
TEST_F(CharaWindowTest, AnotherPlayersFriendShowsNoLockOnHerFaces) {
  const Shared<CharaPackData> chara = TwiceRaised();
  ASSERT_TRUE(chara);
  // The node is taken once before the first opening and used for both, since the window keeps its
  // nodes when it closes.
  Node& faces = At("All/RightBase/Info_Profile/IconSetting");
  // The order matters: the own view comes first and switches the locks on, so the second view must
  // switch them off and cannot pass on untouched nodes.
  for (const Preset preset : {Preset::MINE_EASY, Preset::OTHER}) {
    SCOPED_TRACE(EnumName(preset));
    ASSERT_NO_FATAL_FAILURE(Open(chara, preset));
    Tap(At("All/RightBase/TabGroup/Tab03"));
    // At two promotions faces 3 and 4 are both locked, so each lock is expected in the own view
    // and absent in the other.
    EXPECT_EQ(faces.At("Icon_Chara03/Mark_Lock"_path).IsActive(), preset == Preset::MINE_EASY);
    EXPECT_EQ(faces.At("Icon_Chara04/Mark_Lock"_path).IsActive(), preset == Preset::MINE_EASY);
    ASSERT_NO_FATAL_FAILURE(CloseByButton());
  }
}

// 小楓's story button closes the window and leads to the quests, on the first quest of her stories.
TEST_F(CharaWindowTest, TheStoryButtonLeadsToHerFirstStoryQuest) {
  // The quest data must have arrived before the window opens, since the story button and the
  // lookup at the end depend on it.
  DataManager::DmQuest().RequestGetUserQuestInfo();
  ASSERT_TRUE(Answered());
  // A member function of a local struct cannot use the test's automatic variables, so this one is
  // static. It outlives the test body, hence the reset on the next line for a repeated run.
  static Shared<SceneQuestArgs> received;
  received = nullptr;
  struct QuestScene : BaseScene {
    void OnEnableScene(const Shared<SceneArgs>& args) override { received = args.As<SceneQuestArgs>(); }
  };
  // Registering this scene under SceneQuest makes the window's jump end here, where the arguments
  // are recorded.
  SceneTable::Current().Add<QuestScene, SceneQuestArgs>(SceneName::SceneQuest);
  const Shared<CharaPackData> maple = DataManager::DmChara().GetUserCharaData(1);
  ASSERT_NO_FATAL_FAILURE(Open(maple, Preset::MINE_EASY));
  // The stories' lock lifts as the window shows, since the veteran has cleared what opens them.
  ASSERT_TRUE(RunUntil([] { return !At("All/Btn_Scenario/Mark_Lock").IsActive(); }, 300));
  Tap(At("All/Btn_Scenario"));
  ASSERT_TRUE(RunUntil([] { return received != nullptr; }, 300));
  EXPECT_FALSE(Window().IsActive());
  EXPECT_TRUE(received->jumpQuest);
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(received->selectQuestOneId);
  ASSERT_TRUE(quest);
  // The quest is checked through its map's character, so the test does not depend on a particular
  // quest id.
  EXPECT_EQ(quest->questMap->questCharaId(), maple->id);
}

// Over the character list, with the game's own shells: the refusal's window enters the list anew, and she keeps her
// face.
TEST_F(CharaWindowTest, ARefusedFaceLeavesHerTheOneSheHad) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneCharaEdit));
  UseTheGamesShells();
  const Shared<CharaPackData> chara = TwiceRaised();
  ASSERT_TRUE(chara);
  const int before = chara->dynamicData->selectFaceIconId;
  ASSERT_NO_FATAL_FAILURE(Open(chara, Preset::MINE_EASY));
  Tap(At("All/RightBase/TabGroup/Tab03"));
  Node& faces = At("All/RightBase/Info_Profile/IconSetting");
  // The tap must ask for a change: from face 2 it picks face 1, and from any other it picks face
  // 2, which two promotions have opened.
  Tap(faces.At(EnginePath(before == 2 ? "Icon_Chara01/Icon_CharaSet" : "Icon_Chara02/Icon_CharaSet")));
  // The fault is set before the close, because the close sends the request that it is meant to
  // refuse.
  sandbox->Fault("CharaSelectFaceIcon error 4");
  ASSERT_NO_FATAL_FAILURE(CloseByButton());
  ASSERT_TRUE(RunUntil(ServerErrorShown));
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // The first wait sees the scene change begin and the second sees the list entered again; the
  // face is read only after both.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] { return Reentered(SceneName::SceneCharaEdit); }));
  RunFrames(30);
  EXPECT_EQ(chara->dynamicData->selectFaceIconId, before);
  // Both the object that the window worked on and the manager's current record are checked, as
  // they need not be the same after the list is entered anew.
  EXPECT_EQ(DataManager::DmChara().GetUserCharaData(chara->id)->dynamicData->selectFaceIconId, before);
}

TEST_F(CharaWindowTest, HerEventBonusShowsOnPagesThatTheArrowsTurnBothWays) {
  // A friend of the running event's bonus, who has no event in this context: her bonus page beside one without.
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(29);
  ASSERT_TRUE(chara);
  ASSERT_NO_FATAL_FAILURE(Open(chara, Preset::MINE_DETAIL));
  EXPECT_TRUE(Shows("All/RightBase/Info_Status/Btn_Guide_L"));
  EXPECT_EQ(Window().BonusPageIndex(), 0);
  Tap(At("All/RightBase/Info_Status/Btn_Guide_R"));
  // Two pages are held twice, as indices 0 to 3. Right steps down, so 0 wraps to 3, which repeats
  // page 1; left steps up, from 3 to 0 and then to 1.
  EXPECT_EQ(Window().BonusPageIndex(), 3);
  Tap(At("All/RightBase/Info_Status/Btn_Guide_L"));
  EXPECT_EQ(Window().BonusPageIndex(), 0);
  Tap(At("All/RightBase/Info_Status/Btn_Guide_L"));
  EXPECT_EQ(Window().BonusPageIndex(), 1);
  // The doubled list numbers its pages as two.
  const auto texts = Window().GetNode().At("All/RightBase/Info_Status"_path).GetAllInChildren<ui::Label>();
  std::vector<std::string> numbers;
  for (const Ref<ui::Label>& label : texts) {
    // The search returns every label under the status panel, so the page numbers are picked out by
    // node name.
    if (label->GetNode().Name() == "Num_Page") numbers.push_back(label->Text());
  }
  EXPECT_THAT(numbers, testing::Contains("2/2"));
  // A number such as 3/4 would mean that the repeated entries were counted as pages of their own.
  EXPECT_THAT(numbers, testing::Not(testing::Contains("3/4")));

  // Her first friend has no bonus: one page, without arrows.
  ASSERT_NO_FATAL_FAILURE(CloseByButton());
  // The same window has just shown two pages with arrows, so this opening must also take the
  // arrows away.
  const Shared<CharaPackData> plain = DataManager::DmChara().GetUserCharaData(1);
  ASSERT_TRUE(plain);
  ASSERT_NO_FATAL_FAILURE(Open(plain, Preset::MINE_DETAIL));
  EXPECT_FALSE(Shows("All/RightBase/Info_Status/Btn_Guide_L"));
  EXPECT_FALSE(Shows("All/RightBase/Info_Status/Btn_Guide_R"));
}

}  // namespace
