// The party editor as its hosts set it up, touched as a player touches it. With QUORREL_PICTURES set to a folder, each
// case is kept as a picture there.
#include <cstdlib>
#include <regex>

#include "chara/party/deck_slot_editing.h"
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "chara/photo/sel_photo_edit_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/deck/data_manager_deck.h"
#include "data/helper/helper_pack_data.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_pvp.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "data/sort_filter/register_save_data.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "net/protocol/deck.h"
#include "net/protocol/player.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;

// Builds a party as the server would send it. Members go in slot order: a character's id, 0 for an
// empty slot, or -1 for the helper's slot, which the quest parties have fifth and the PvP ones do
// without. Photos stay unset; tests that need them write photo_id1 to photo_id4 on the first entry
// before handing the party over.
Protocol::Decks Party(int id, const std::string& name, std::vector<int> members) {
  Protocol::Decks party{.deck_id = id, .deck_name = name, .master_skil_id = 80001};
  for (const int member : members) {
    // The size is read before the entry goes in, so deck_idx counts from 1: {kHero, 0, 0, 0, -1}
    // gives indices 1 to 5. Each slot starts with its waiting skill on, which is why a single tap
    // on a stay-skill switch makes an unsaved change.
    party.deck.push_back({.deck_idx = static_cast<int>(party.deck.size()) + 1, .chara_id = member, .wait_skill = 1});
  }
  return party;
}

// Opens the shared editor over a small owned world and drives it with touches. A test first puts
// its data into the stores, then calls Editor, which sets the editor up from them, then taps and
// reads the result from the editor's fields, its labels or the requests that the test server
// received.
class PartyEditorTest : public CharaWorld {
 protected:
  PartyEditorTest() {
    BuildTables();
    InstallShell();
    CanvasManager::HdlOpenWindowSortFilter().Initialize();
    RebuildOwned();
    // The picture size is set only when pictures are kept. pictures_ has its initializer in the
    // class, so it is ready here although it is declared last.
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    RunFrames();
  }

  // A quest of the story whose enemies are red and aqua.
  static constexpr int kQuest = 11101;
  // Links one quest to its chapter by ids: quest 11101 in group 1111, on map 111, of chapter 11.
  // Rows that a test adds beforehand come into the tables with the same BuildTables call.
  void AddQuest() {
    AddRows<ORVFW::Mst::MstQuestChapterData>({{.chapterId = 11, .category = 1}});
    AddRows<ORVFW::Mst::MstQuestMapData>({{.mapId = 111, .chapterId = 11}});
    AddRows<ORVFW::Mst::MstQuestQuestgroupData>({{.questGroupId = 1111, .mapId = 111}});
    AddRows<ORVFW::Mst::MstQuestQuestoneData>({{.questOneId = kQuest, .questGroupId = 1111}});
    BuildTables();
    // This puts the fixture's own parties and fresh options back, so a test must change its
    // parties or current party after AddQuest, not before.
    RebuildOwned();
    // The attributes are written straight into the quest's loaded record, so no enemy rows are
    // needed. The record comes from the tables, so this has to follow BuildTables.
    DataManager::DmQuest().GetQuestOnePackData(kQuest)->questOne->ennemyAttrMask =
        CharaDef::AttributeMask::RED | CharaDef::AttributeMask::AQUA;
  }
  // Sets the state that most tests start from: four owned characters, quest parties 1 and 2, and
  // PvP party 101. Two pairs among the four are forms of one another, the hero with her group mate
  // and the partner with her variant, which the refusal tests rely on.
  void RebuildOwned() {
    for (const int id : {kPartner, kHero, kHeroGroupMate, kPartnerVariant}) Own({.chara_id = id, .level = 10});
    DataManager::DmDeck().UpdateUserDataByServer({Party(1, "隊伍1", {kPartner, kHero, 0, 0, -1}),
                                                  Party(2, "隊伍2", {kHero, 0, 0, 0, -1}),
                                                  Party(101, "比試1", {kPartner, kHero, 0, 0, 0})});
    // A new options object drops whatever a test had set, so settings such as CurrentSpPvpParty
    // belong after this call.
    DataManager::DmUserInfo().optionData = MakeShared<UserOptionData>();
    // The second party, not the first, is the current one, so a test can tell the stored choice
    // from a fall back to the first. It holds the hero alone.
    DataManager::DmUserInfo().optionData->CurrentQuestParty = 2;
  }

  // Slots count from 0, so 4 is the fifth, the helper's in a quest party. A number past the last
  // slot throws.
  static CharaDeckGUI::IconChara& Slot(SelCharaDeckCtrl& editor, int slot) {
    return *editor.guiData->charaDeck.iconCharaPacks.at(slot).iconChara;
  }
  // The owned list's icon of a character, once the list shows.
  CharaDeckGUI::IconChara& Listed(SelCharaDeckCtrl& editor, int charaId) {
    CharaDeckGUI::IconChara* icon = editor.guiData->SearchIconChara(CharaDeckGUI::FrameType::RESERVE, charaId);
    // Throws because the callers use the icon at once, and a fatal gtest assertion cannot stand in
    // a function that returns a value.
    if (!icon) throw std::runtime_error("the list does not show her");
    return *icon;
  }
  // The remove entry is a cell of the same list as the characters, known by holding the editor's
  // removeButttonCharaData. Inactive cells are passed over, since a cell that is not in use may
  // still hold it.
  CharaDeckGUI::IconChara& RemoveEntry(SelCharaDeckCtrl& editor) {
    for (CharaDeckGUI::IconChara* icon : editor.guiData->reserveCharaIcon) {
      if (icon->Chara() == editor.removeButttonCharaData && icon->baseObj->IsActive()) return *icon;
    }
    throw std::runtime_error("no remove entry");
  }
  // A slot shows its character's icon, or its empty base.
  void TapSlot(SelCharaDeckCtrl& editor, int slot) {
    CharaDeckGUI::IconChara& icon = Slot(editor, slot);
    const IconCharaCtrl& chara = *icon.iconCharaSet.iconCharaCtrl;
    // A touch lands on what is on the screen, so the node is chosen by what is active in the
    // hierarchy: the icon for a filled slot, the blank base for an empty one.
    Tap(chara.GetNode().IsActiveInHierarchy() ? chara.GetNode() : icon.Base_CharaBlank->GetNode());
  }
  // The remove entry shows its removeFrame where a character shows her icon, so one helper serves
  // both kinds of cell.
  void TapListed(CharaDeckGUI::IconChara& icon) {
    Tap(icon.iconCharaSet.removeFrame->IsActiveInHierarchy() ? *icon.iconCharaSet.removeFrame
                                                             : icon.iconCharaSet.iconCharaCtrl->GetNode());
  }
  // A button of the basic window, once that is open: "ButtonL", "ButtonC", "ButtonR" or "BtnClose".
  void Choose(std::string_view button) {
    // The buttons are touched only after the opening has finished. A failed assertion returns from
    // Choose alone, and the test then goes on.
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    Tap(CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window"_path).At(EnginePath(button)));
  }
  static const std::string& Message() { return CanvasManager::HdlOpenWindowBasic().m_MassageText->Text(); }
  // A null node counts as not shown, and so does an active node under a hidden parent. Tests can
  // therefore ask about parts of a panel that is hidden as a whole.
  static bool Shows(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }

  // Sets up and shows the canvas's editor; a quest of -1 means none. Each call gives a reference
  // to the same editor, so a reference from an earlier call shows the latest party. Tests that
  // open it in a loop hide it first, so that each round starts from a closed editor. The 15 frames
  // let it settle before the first touch.
  SelCharaDeckCtrl& Editor(const PartyEditor::SetupParam& param, int quest = -1) {
    auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
    editor.Setup(param, quest);
    editor.SetActive(true, true);
    RunFrames(15);
    return editor;
  }
  // Touches the centre of the node's rectangle through the platform's input, so hit testing
  // decides what receives it. Frames run between press and release so that the UI sees both, and
  // again afterwards for the reaction. A node off the screen or covered would not get the touch.
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  void Keep(const std::string& name) {
    if (!pictures_) return;
    // One more frame is drawn so that the picture shows the state that the last step left.
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

// The host gives no quest and no callbackGotoBattle, so the battle and skip buttons and the enemy
// panel stay hidden. The party is number 2 because RebuildOwned made it the current quest party.
TEST_F(PartyEditorTest, TheCharacterEditSceneOpensTheStoredPartyWithoutTheWayToBattle) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Keep("party-top");
  EXPECT_EQ(editor.GetDeckId(), 2);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(Shows(editor.guiData->charaDeck.Btn_ToBattle->GetNode()));
  EXPECT_FALSE(Shows(editor.guiData->charaDeck.Btn_QuestSkip->GetNode()));
  EXPECT_FALSE(Shows(editor.guiData->charaDeck.EnemyInfo)) << "no quest";
  EXPECT_EQ(editor.guiData->charaDeck.Txt_PartyName->GetLabel().Text(), "隊伍2");
  EXPECT_TRUE(Shows(Slot(editor, 4).Base_CharaBlank_Friend)) << "the helper's slot, outside a quest";
  EXPECT_FALSE(Shows(Slot(editor, 4).Mark_Friend));
}

// The player's figure beside the leader skill is the one that she chose.
TEST_F(PartyEditorTest, ThePlayersFigureBesideTheLeaderSkillIsHerChosenOne) {
  using Avatar = DataManagerUserInfo::AvatarType;
  // The pairs give the figure's sprite id for each avatar type: 1 for TYPE_A, 2 for TYPE_B.
  for (const auto& [avatar, sprite] : {std::pair{Avatar::TYPE_A, 1}, {Avatar::TYPE_B, 2}}) {
    SCOPED_TRACE(EnumName(avatar));
    DataManager::DmUserInfo().avatarType = avatar;
    SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
    const CguiReplaceSpriteCtrl& figure = *editor.guiData->charaDeck.PlayerIcon;
    // Both sprites must exist and differ. Otherwise the comparison below could hold for two
    // missing pictures, or for the same picture under both ids.
    ASSERT_TRUE(figure.GetSpriteById(1) && figure.GetSpriteById(2) &&
                figure.GetSpriteById(1) != figure.GetSpriteById(2));
    EXPECT_EQ(figure.GetNode().Require<ui::Image>().GetSprite(), figure.GetSpriteById(sprite));
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

TEST_F(PartyEditorTest, APartyThatIsGoneOpensTheFirstAndItsTab) {
  // No party has the id 9, so the editor falls back to the first of its category, and the tab must
  // follow the party that was really opened.
  DataManager::DmUserInfo().optionData->CurrentQuestParty = 9;
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  EXPECT_EQ(editor.GetDeckId(), 1);
  EXPECT_EQ(editor.guiData->charaDeck.DeckTab->SelectIndex(), 0);
  EXPECT_EQ(editor.guiData->charaDeck.Txt_PartyName->GetLabel().Text(), "隊伍1");
}

TEST_F(PartyEditorTest, APartysNameIsNeverMarkup) {
  // Only party 2 is sent and party 1 stays, so the renamed party is still on the second tab, index
  // 1.
  DataManager::DmDeck().UpdateUserDataByServer({Party(2, "<b>強</b>隊", {kHero, 0, 0, 0, -1})});
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  EXPECT_EQ(editor.guiData->charaDeck.Txt_PartyName->GetLabel().PlainText(), "<b>強</b>隊");
  const Ref<CguiTabCtrl>& tab = editor.guiData->charaDeck.DeckTab->Tabs().at(1);
  // The tab shows just the first three characters of the name. For this name these are the tag
  // itself, which has to come out as text: cut as markup, the tab would have shown the characters
  // behind the tag.
  EXPECT_EQ(tab->GetNode().At<ui::Label>("BaseImage/Text"_path).PlainText(), "<b>");
}

TEST_F(PartyEditorTest, AHostWithAQuestShowsItsEnemiesAndTheHelperInHerSlot) {
  AddQuest();
  // The lent character is another form of the hero who leads the party. The helper's slot takes
  // her all the same.
  const Shared<HelperPackData> helper = HelperPackData::MakeTutorialDummy(kHeroGroupMate, "旅人");
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneBattleSelector,
                                     .callbackGotoBattle = Unowned([] { return true; }),
                                     .helperPackData = helper,
                                     .attrIndex = 0},
                                    kQuest);
  Keep("party-quest");
  const CharaDeckGUI::CharaDeck& deck = editor.guiData->charaDeck;
  ASSERT_TRUE(Shows(deck.EnemyInfo));
  std::vector<bool> lit;
  for (const EnemyAttributeInfo& circle : deck.enemyInfoList) lit.push_back(circle.Attr_Circle->IsEnabled());
  // One flag for each of the six attribute circles, in the order of enemyInfoList. The mask RED |
  // AQUA lights the first and the last, and the four between stay dark.
  EXPECT_EQ(lit, (std::vector{true, false, false, false, false, true})) << "red and aqua";
  EXPECT_FALSE(Shows(deck.Btn_EnemyInfo->GetNode())) << "only training has the enemy window";
  EXPECT_TRUE(Shows(deck.Btn_ToBattle->GetNode()));
  EXPECT_EQ(deck.Btn_ToBattle->GetNode().At<ui::Label>("BaseImage/Txt"_path).Text(), "準備OK");
  EXPECT_TRUE(Shows(Slot(editor, 4).Mark_Friend)) << "the helper's slot, in a quest";
  EXPECT_EQ(Slot(editor, 4).Chara(), editor.helperCharaData);
  EXPECT_EQ(editor.helperCharaData->id, kHeroGroupMate);
  EXPECT_FALSE(Shows(deck.Btn_QuestSkip->GetNode())) << "the quest cannot be skipped";
}

// The helper's icon in her slot marks the bonuses of the quest's own event, as the owned characters' icons do: a bonus
// character of another event is not marked, one of every event is.
TEST_F(PartyEditorTest, TheHelpersIconMarksOnlyTheBonusesOfTheQuestsEvent) {
  // Event 2 is not the quest's, so its row must leave the group mate unmarked, while event 0
  // stands for every event and marks the variant. Both rows run for five more days, so neither is
  // passed over for having ended. They come before AddQuest, which builds the tables.
  AddRows<MstEventBonusCharaData>({{.eventId = 2, .charaId = kHeroGroupMate, .endTime = TimeInDays(5)},
                                   {.eventId = 0, .charaId = kPartnerVariant, .endTime = TimeInDays(5)}});
  AddQuest();
  for (const auto& [lent, marked] : {std::pair{kHeroGroupMate, false}, std::pair{kPartnerVariant, true}}) {
    SCOPED_TRACE(lent);
    SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneBattleSelector,
                                       .callbackGotoBattle = Unowned([] { return true; }),
                                       .helperPackData = HelperPackData::MakeTutorialDummy(lent, "旅人"),
                                       .attrIndex = 0},
                                      kQuest);
    ASSERT_EQ(Slot(editor, 4).Chara()->id, lent);
    EXPECT_EQ(Slot(editor, 4).iconCharaSet.iconCharaCtrl->GetNode().At("Face/Mark_Event"_path).IsActiveInHierarchy(),
              marked);
    // The editor is hidden between the rounds, so the second helper is shown by a fresh opening
    // and not over the first one's icon.
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

// The photo effect panel tells what the quest's drops gain from the party's photos: a bonus for an item that the
// quest does not drop is left out, and a party edited for no quest is told of none.
TEST_F(PartyEditorTest, ThePhotoEffectPanelTellsOnlyOfTheQuestsDrops) {
  constexpr int kGoldPhoto = 2101;
  constexpr int kWoodPhoto = 2102;
  constexpr int kGold = 90001;
  constexpr int kWood = 90003;
  AddRows<MstPhotoData>(
      {PhotoCard(kGoldPhoto, PhotoDef::Type::PARAMETER), PhotoCard(kWoodPhoto, PhotoDef::Type::PARAMETER)});
  // Each photo raises one item, the gold photo gold and the wood photo wood, and both bonuses run
  // from yesterday until tomorrow. What tells them apart is only whether the quest drops the item.
  AddRows<MstItemBonusData>({{1, kGold, kGoldPhoto, 10, TimeInDays(-1), TimeInDays(1)},
                             {2, kWood, kWoodPhoto, 5, TimeInDays(-1), TimeInDays(1)}});
  AddQuest();
  // The quest drops gold and no wood. Like the enemies' attributes, this goes into the loaded
  // record after AddQuest has built it.
  DataManager::DmQuest().GetQuestOnePackData(kQuest)->questOne->EnemyDropItemList = {kGold};
  DataManager::UpdateUserAssetByAssets(
      {.update_photo_list = std::vector<Protocol::Photo>{{.photo_id = 77, .item_id = kGoldPhoto, .level = 1},
                                                         {.photo_id = 78, .item_id = kWoodPhoto, .level = 1}}});
  // Two opened steps give the hero two open pockets, one for each photo.
  Own({.chara_id = kHero, .level = 10, .photo_frame_step = 2});
  Protocol::Decks party = Party(2, "隊伍2", {kHero, 0, 0, 0, -1});
  // The pockets take the ids of the owned photos, 77 and 78, not the ids of their cards, 2101 and
  // 2102.
  party.deck.front().photo_id1 = 77;
  party.deck.front().photo_id2 = 78;
  DataManager::DmDeck().UpdateUserDataByServer({party});
  // Reads the items from the results that the panel worked out, so the check does not depend on
  // how its text is worded.
  const auto told = [](const SelCharaDeckCtrl& editor) {
    std::vector<int> items;
    for (const auto& bonus : editor.guiData->charaDeck.Info_PhotoEffect->PhotoBonusResults) {
      items.push_back(bonus.targetItemId);
    }
    return items;
  };

  SelCharaDeckCtrl& onQuest =
      Editor({.callScene = SceneName::SceneBattleSelector, .callbackGotoBattle = Unowned([] { return true; })}, kQuest);
  EXPECT_EQ(told(onQuest), std::vector{kGold});
  onQuest.SetActive(false, true);
  RunFrames(15);

  // The same party with the same two photos, but no quest: there are no drops to compare with, so
  // even the gold bonus goes unmentioned.
  SelCharaDeckCtrl& own = Editor({.callScene = SceneName::SceneCharaEdit});
  EXPECT_TRUE(told(own).empty());
}

TEST_F(PartyEditorTest, PvpAndTrainingOpenTheirOwnParties) {
  // The PvP host takes its party from CurrentPvpParty. CurrentQuestParty still says 2, so opening
  // on 101 shows that the category decides which option is read.
  DataManager::DmUserInfo().optionData->CurrentPvpParty = 101;
  SelCharaDeckCtrl& pvp = Editor({.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP});
  Keep("party-pvp");
  EXPECT_EQ(pvp.GetDeckId(), 101);
  EXPECT_EQ(pvp.guiData->charaDeck.Btn_ToBattle->GetNode().At<ui::Label>("BaseImage/Txt"_path).Text(), "決定");
  EXPECT_EQ(pvp.guiData->charaDeck.DeckWindowImage->GetColor(), (Color{1, 1, 0.8F, 1}));

  std::vector<Protocol::Decks> training;
  // Training parties have the ids 201 to 207, for Monday to Sunday. They all arrive under one
  // name, and the editor puts the weekday's name in its place.
  for (int day = 1; day <= 7; ++day) training.push_back(Party(200 + day, "道場", {kPartner, kHero, 0, 0, 0}));
  DataManager::DmDeck().UpdateUserDataByServer(training);
  // trainingDay counts from Sunday as 0 while the parties start on Monday, so day 0 belongs to the
  // last party, 207, and day 1 to the first, 201. The list too begins with Monday.
  SelCharaDeckCtrl& sunday =
      Editor({.callScene = SceneName::SceneTraining, .deckCategory = Category::TRAINING, .trainingDay = 0});
  EXPECT_EQ(sunday.GetDeckId(), 207);
  EXPECT_EQ(sunday.currentDeckClone->name, "星期日");
  EXPECT_EQ(sunday.deckCloneList.front()->name, "星期一");
  EXPECT_FALSE(Shows(sunday.guiData->charaDeck.Btn_PartyName->GetNode())) << "training parties keep their names";
  EXPECT_FALSE(Shows(pvp.guiData->charaDeck.EnemyInfo));
  SelCharaDeckCtrl& monday =
      Editor({.callScene = SceneName::SceneTraining, .deckCategory = Category::TRAINING, .trainingDay = 1});
  EXPECT_EQ(monday.GetDeckId(), 201);
  EXPECT_EQ(monday.guiData->charaDeck.Btn_ToBattle->GetNode().At<ui::Label>("BaseImage/Txt"_path).Text(), "準備OK");
}

// Follows one party through its edits: {hero} refuses to be emptied, the partner joins in slot 1,
// the two change places, and the partner's other form is kept out. The list of ids is compared
// after each step, since a refused step must leave it as it was.
TEST_F(PartyEditorTest, ASlotAndAListEntryExchangeAndTheLastOwnCharacterMayNotLeave) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  ASSERT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHero, 0, 0, 0, -1}));
  TapSlot(editor, 0);
  EXPECT_EQ(editor.currentMode, Mode::DECK_EDIT);
  Keep("party-edit");
  EXPECT_TRUE(Shows(Listed(editor, kHero).iconCharaSet.selected)) << "she stands in the party";
  EXPECT_FALSE(Shows(Listed(editor, kHeroGroupMate).iconCharaSet.disable))
      << "another form of the member being replaced may take her place";

  // The hero is the party's one member of its own, and the -1 of the helper's slot does not count
  // as one. Taking her out would leave nobody, so a window refuses it and the ids stay.
  TapListed(RemoveEntry(editor));
  EXPECT_EQ(editor.currentMode, Mode::OW_ERROR_ALLOUT_CHARA);
  EXPECT_EQ(Message(), "無法將編隊中的朋友全數解除");
  Keep("party-all-out");
  Choose("BtnClose");
  EXPECT_EQ(editor.currentMode, Mode::DECK_EDIT);
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHero, 0, 0, 0, -1}));

  TapSlot(editor, 1);
  TapListed(Listed(editor, kPartner));
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHero, kPartner, 0, 0, -1}));
  EXPECT_TRUE(editor.IsChangeClone());
  // The partner already stands in slot 1. Choosing her for slot 0 moves her there and sends the
  // hero to slot 1, so {hero, partner} becomes {partner, hero} and nobody stands in two slots.
  TapSlot(editor, 0);
  TapListed(Listed(editor, kPartner));
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kPartner, kHero, 0, 0, -1}))
      << "a member moves: only the ids exchange";

  // Slot 1 now holds the hero, so the variant would stand beside the partner in slot 0, and two
  // forms of one character may not share a party.
  TapSlot(editor, 1);
  TapListed(Listed(editor, kPartnerVariant));
  EXPECT_TRUE(Shows(Listed(editor, kPartnerVariant).iconCharaSet.disable) ||
              editor.currentDeckClone->charaIdList == (std::vector{kPartner, kHero, 0, 0, -1}))
      << "another form of the partner may not join her";
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kPartner, kHero, 0, 0, -1}));
}

TEST_F(PartyEditorTest, TheRefusalFollowsTheMarkOfTheTouchedIcon) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  // Slot 1 is empty and the hero stays in slot 0, so her group mate would join her as a second
  // form and is marked disabled.
  TapSlot(editor, 1);
  CharaDeckGUI::IconChara& mate = Listed(editor, kHeroGroupMate);
  ASSERT_TRUE(Shows(mate.iconCharaSet.disable));
  TapListed(mate);
  EXPECT_FALSE(editor.selectCharaData) << "a disabled icon cancels the choice";
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHero, 0, 0, 0, -1}));
  EXPECT_FALSE(editor.IsChangeClone());

  // Her other form may replace the hero herself.
  TapSlot(editor, 0);
  EXPECT_FALSE(Shows(Listed(editor, kHeroGroupMate).iconCharaSet.disable));
  TapListed(Listed(editor, kHeroGroupMate));
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHeroGroupMate, 0, 0, 0, -1}));
}

TEST_F(PartyEditorTest, EditOkSavesTheChangeAndTheToBattleButtonHandsTheStoredPartyOver) {
  AddQuest();
  server.AlwaysAnswer<DeckUpdateCmd>();
  server.AlwaysAnswer<OptionSetCmd>();
  int called = 0;
  // The callback counts its calls and returns true, so the test can tell that the battle was asked
  // for exactly once.
  SelCharaDeckCtrl& editor = Editor(
      {.callScene = SceneName::SceneBattleSelector, .callbackGotoBattle = Unowned([&called] { return ++called > 0; })},
      kQuest);
  Tap(editor.guiData->charaDeck.Btn_ToBattle->GetNode());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(editor.currentMode, Mode::GO_BATTLE);
  EXPECT_TRUE(server.Requests<DeckUpdateCmd>().empty()) << "nothing changed, nothing sent";
  // The host calls this when the battle does not start after all. Without it the editor would stay
  // in GO_BATTLE and take no more edits.
  editor.CancelBattleStart();
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);

  TapSlot(editor, 1);
  TapListed(Listed(editor, kPartner));
  Tap(editor.guiData->charaDeck.Btn_EditOk->GetNode());
  // Waits for the server's answer first: the stored party and the mode change only once the save
  // has come back.
  ASSERT_TRUE(Answered());
  RunFrames(15);
  ASSERT_EQ(server.Requests<DeckUpdateCmd>().size(), 1U);
  const Protocol::Decks sent = server.Requests<DeckUpdateCmd>().front().decks.front();
  EXPECT_EQ(sent.deck_id, 2);
  EXPECT_EQ(sent.deck.at(1).chara_id, kPartner);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(editor.IsChangeClone());
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(2)->charaIdList, (std::vector{kHero, kPartner, 0, 0, -1}));
  // editDeck is indexed by the party's place in the list, so party 2 is at index 1.
  EXPECT_EQ(editor.GetEditResultData().editDeck.at(1)->charaIdList, (std::vector{kHero, kPartner, 0, 0, -1}));
}

// Tries both ways to save, the battle button and the edit's OK, and refuses each. DeckUpdateCmd
// gets no standing answer here, so a refusal is set before each tap that sends one.
TEST_F(PartyEditorTest, AFailedSaveNeitherHandsThePartyOverNorForgetsTheChange) {
  AddQuest();
  server.AlwaysAnswer<OptionSetCmd>();
  int called = 0;
  SelCharaDeckCtrl& editor = Editor(
      {.callScene = SceneName::SceneBattleSelector, .callbackGotoBattle = Unowned([&called] { return ++called > 0; })},
      kQuest);
  // Waits for the shell's error window, presses its first button and lets the editor react. Its
  // assertion leaves the lambda alone, so the checks after a call still run.
  const auto refused = [this] {
    ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
    shell.Press(0);
    RunFrames(15);
  };
  // The first change is the hero's waiting skill, switched off in the view. It needs no character
  // edit, so the battle button has something to save straight from DECK_TOP.
  Tap(editor.guiData->charaDeck.Btn_StaySkillSetting->GetNode());
  Tap(editor.guiData->charaDeck.Btn_StaySkills.at(0)->GetNode());
  server.Refuse<DeckUpdateCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(editor.guiData->charaDeck.Btn_ToBattle->GetNode());
  refused();
  EXPECT_EQ(called, 0) << "no battle with a party that the server did not store";
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_TRUE(editor.IsChangeClone());

  // The second change comes on top of the refused first one. At the end the working copy must hold
  // both, the partner in slot 1 and the skill off in slot 0, while the stored party has neither.
  TapSlot(editor, 1);
  TapListed(Listed(editor, kPartner));
  server.Refuse<DeckUpdateCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(editor.guiData->charaDeck.Btn_EditOk->GetNode());
  refused();
  EXPECT_EQ(editor.currentMode, Mode::DECK_EDIT) << "the edit goes on";
  EXPECT_TRUE(editor.IsChangeClone());
  EXPECT_EQ(editor.currentDeckClone->charaIdList, (std::vector{kHero, kPartner, 0, 0, -1}));
  EXPECT_FALSE(editor.currentDeckClone->waitSkillList.at(0));
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(2)->charaIdList, (std::vector{kHero, 0, 0, 0, -1}));
}

// Each tap on a slot's switch in the stay-skill setting turns it, and the switch and its label show the new state.
TEST_F(PartyEditorTest, AStaySkillSwitchShowsTheStateThatItsTapLeft) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  const CharaDeckGUI::CharaDeck& deck = editor.guiData->charaDeck;
  Tap(deck.Btn_StaySkillSetting->GetNode());
  ASSERT_TRUE(editor.currentDeckClone->waitSkillList.at(0));
  // The skill starts on, so the first tap turns it off and the second on again. Off is toggle
  // index 0 and on is 1.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "turned on" : "turned off");
    Tap(deck.Btn_StaySkills.at(0)->GetNode());
    EXPECT_EQ(editor.currentDeckClone->waitSkillList.at(0), on);
    EXPECT_EQ(deck.Btn_StaySkills.at(0)->GetToggleIndex(), on ? 1 : 0);
    EXPECT_EQ(deck.Txt_StaySkill_Switches.at(0)->GetLabel().Text(), on ? "ON" : "OFF");
    EXPECT_EQ(deck.Btn_StaySkills.at(0)->GetNode().At<ui::Label>("BaseImage/Txt_ONOFF"_path).Text(), on ? "ON" : "OFF");
    // The neighbouring switch keeps its ON through both taps: a tap changes its own slot alone.
    EXPECT_EQ(deck.Btn_StaySkills.at(1)->GetNode().At<ui::Label>("BaseImage/Txt_ONOFF"_path).Text(), "ON");
  }
}

TEST_F(PartyEditorTest, LeavingWithAChangeAsksAndDiscardingLeaves) {
  server.AlwaysAnswer<DeckUpdateCmd>();
  server.AlwaysAnswer<OptionSetCmd>();
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  TapSlot(editor, 1);
  TapListed(Listed(editor, kPartner));
  // This save makes the stored party {hero, partner} and accounts for the one request counted at
  // the end. The discard after it must not add a second.
  Tap(editor.guiData->charaDeck.Btn_EditOk->GetNode());
  ASSERT_TRUE(Answered());
  RunFrames(15);
  // Edit OK saved; a waiting skill switched now stays unsaved.
  Tap(editor.guiData->charaDeck.Btn_StaySkillSetting->GetNode());
  Tap(editor.guiData->charaDeck.Btn_StaySkills.at(0)->GetNode());
  EXPECT_FALSE(editor.currentDeckClone->waitSkillList.at(0));
  Keep("party-stay-skills");
  bool left = false;
  // True means that the editor took the press itself, here to ask about the change; the callback
  // waits. With nothing unsaved it returns false and the callback runs within the next frames, as
  // the end of the test checks.
  EXPECT_TRUE(editor.OnClickMenuReturn(Unowned([&left] { left = true; })));
  EXPECT_EQ(Message(), "編成已變更");
  Keep("party-discard");
  // The left button of this window discards the change, and the right one saves it, as the tab
  // test shows.
  Choose("ButtonL");
  EXPECT_TRUE(editor.ForceReturnTop());
  EXPECT_FALSE(editor.ForceReturnTop()) << "read once";
  EXPECT_TRUE(editor.currentDeckClone->waitSkillList.at(0)) << "the stored party again";
  EXPECT_TRUE(server.Requests<DeckUpdateCmd>().size() == 1U);
  EXPECT_FALSE(editor.OnClickMenuReturn(Unowned([&left] { left = true; })));
  RunFrames(15);
  EXPECT_TRUE(left);
}

TEST_F(PartyEditorTest, ThePhotoViewOpensThePanelOfASlotWhoseArrowsPassTheHelper) {
  DataManager::UpdateUserAssetByAssets(
      {.update_photo_list = std::vector<Protocol::Photo>{{.photo_id = 77, .item_id = kPhoto, .level = 1}}});
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Tap(editor.guiData->charaDeck.Btn_Photo->GetNode());
  ASSERT_EQ(editor.currentMode, Mode::PHOTO_TOP);
  EXPECT_TRUE(Shows(Slot(editor, 0).PhotoIconView));
  EXPECT_FALSE(Shows(Slot(editor, 4).PhotoIconView)) << "no helper's photos outside a quest";
  Keep("party-photos");
  // Slot 3 has no character, yet its photo area opens the panel for that slot.
  Tap(*Slot(editor, 3).photoRect.at(0));
  ASSERT_EQ(editor.currentMode, Mode::PHOTO_EDIT);
  ASSERT_TRUE(editor.selPhotoEditCtrl);
  EXPECT_EQ(editor.selPhotoEditCtrl->GetSetupParam().indexByDeckChara, 3);
  EXPECT_FALSE(Shows(editor.guiData->charaDeck.baseObj)) << "the party panel gives way";
  Keep("party-photo-panel");
  Tap(*editor.selPhotoEditCtrl->GetNode().FindDescendant("Btn_Yaji_Right"_path));
  // One step to the right of slot 3 would be slot 4, the helper's. The arrow passes it and wraps
  // round to slot 0.
  EXPECT_EQ(editor.selPhotoEditCtrl->GetSetupParam().indexByDeckChara, 0) << "past the helper's slot 4";
  bool left = false;
  // True again, but here the press only closes the photo panel. The editor itself stays open, so
  // the callback must not run.
  EXPECT_TRUE(editor.OnClickMenuReturn(Unowned([&left] { left = true; })));
  RunFrames(15);
  EXPECT_EQ(editor.currentMode, Mode::PHOTO_TOP) << "nothing changed: back to the photo view";
  EXPECT_TRUE(Shows(editor.guiData->charaDeck.baseObj));
  EXPECT_FALSE(left);
  Tap(editor.guiData->charaDeck.Btn_Chara->GetNode());
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(Shows(Slot(editor, 0).PhotoIconView));
  EXPECT_TRUE(Shows(Slot(editor, 0).PhotoIconKind));
  EXPECT_FALSE(Shows(Slot(editor, 4).PhotoIconKind)) << "the helper's slot shows no kinds outside a quest";
}

// The photo panel hears the party as its slots show it: the helper's slot gives her character (whose bond photo then
// counts as the party's in the panel's list), or no character when the host set no helper up.
TEST_F(PartyEditorTest, ThePhotoPanelHearsThePartyAsItsSlotsShowIt) {
  AddQuest();
  // The partner leads here, so the lent hero is no second form of a member and can be told apart
  // in the list of ids.
  DataManager::DmDeck().UpdateUserDataByServer({Party(2, "隊伍2", {kPartner, 0, 0, 0, -1})});
  const struct {
    const char* name;
    Shared<HelperPackData> helper;
    std::vector<int> heard;
  } cases[] = {
      {"a helper lent", HelperPackData::MakeTutorialDummy(kHero, "旅人"), {kPartner, 0, 0, 0, kHero}},
      {"no helper set up", nullptr, {kPartner, 0, 0, 0, 0}},
  };
  // The stored party has -1 in its fifth slot in both cases. The panel must not hear that -1: it
  // hears the hero's id with a helper and 0 without one.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneBattleSelector,
                                       .callbackGotoBattle = Unowned([] { return true; }),
                                       .helperPackData = each.helper,
                                       .attrIndex = 0},
                                      kQuest);
    Tap(editor.guiData->charaDeck.Btn_Photo->GetNode());
    ASSERT_EQ(editor.currentMode, Mode::PHOTO_TOP);
    Tap(*Slot(editor, 0).photoRect.at(0));
    ASSERT_EQ(editor.currentMode, Mode::PHOTO_EDIT);
    EXPECT_EQ(editor.selPhotoEditCtrl->GetSetupParam().CurrentUserPartyId(), each.heard);
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

// A long press on either photo in a slot's pockets opens its detail window over the slot's photos, to page through
// them; an empty pocket between them is no page.
TEST_F(PartyEditorTest, APocketsPhotoOpensItsDetailOverTheSlotsPhotos) {
  // Stands in for the detail window and keeps what each opening asked for, so the test can look at
  // the photo and its pages without the real window.
  struct Photos : PhotoDetailWindow {
    void Open(const SetupParam& param) override { opened.push_back(param); }
    std::vector<SetupParam> opened;
  };
  auto& photos = Upcall<PhotoDetailWindow>::Wire<Photos>();
  DataManager::UpdateUserAssetByAssets(
      {.update_photo_list = std::vector<Protocol::Photo>{{.photo_id = 77, .item_id = kPhoto, .level = 1},
                                                         {.photo_id = 78, .item_id = kPhoto, .level = 2}}});
  // Three open pockets, with photo 78 in the first, 77 in the third and nothing between them.
  Own({.chara_id = kHero, .level = 10, .photo_frame_step = 3});
  Protocol::Decks party = Party(2, "隊伍2", {kHero, 0, 0, 0, -1});
  party.deck.front().photo_id1 = 78;
  party.deck.front().photo_id3 = 77;
  DataManager::DmDeck().UpdateUserDataByServer({party});
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Tap(editor.guiData->charaDeck.Btn_Photo->GetNode());
  ASSERT_EQ(editor.currentMode, Mode::PHOTO_TOP);
  for (const auto& [pocketIndex, photoId] : {std::pair{0, 78}, std::pair{2, 77}}) {
    SCOPED_TRACE(pocketIndex);
    IconPhotoCtrl& pocket = *Slot(editor, 0).iconPhotoCtrl.at(pocketIndex);
    ASSERT_TRUE(pocket.GetNode().IsActiveInHierarchy());
    // The test's content has no picture of the card, which a press would find; so the press goes to the icon itself.
    pocket.OnLongPress();
    ASSERT_EQ(photos.opened.size(), 1U);
    EXPECT_EQ(photos.opened[0].ppd->dataId(), photoId);
    ASSERT_TRUE(photos.opened[0].dispPhotoPacks);
    std::vector<std::int64_t> pages;
    for (const Shared<PhotoPackData>& page : *photos.opened[0].dispPhotoPacks) pages.push_back(page->dataId());
    // The pages follow the pockets, 78 before 77, and not the ids. The empty second pocket leaves
    // no gap, so there are two pages and not three.
    EXPECT_EQ(pages, (std::vector<std::int64_t>{78, 77}));
    // Cleared so that the next pocket is again checked for exactly one opening.
    photos.opened.clear();
  }
}

TEST_F(PartyEditorTest, ATabWithAnUnsavedPartyAsksAndSavesBeforeItSwitches) {
  server.AlwaysAnswer<DeckUpdateCmd>();
  server.AlwaysAnswer<OptionSetCmd>();
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Tap(editor.guiData->charaDeck.Btn_StaySkillSetting->GetNode());
  Tap(editor.guiData->charaDeck.Btn_StaySkills.at(0)->GetNode());
  // Tab 0 is party 1, while the unsaved change belongs to party 2. The editor has to keep party 2
  // until the question is answered, or the save would have the wrong party at hand.
  Tap(editor.guiData->charaDeck.DeckTab->Tabs().at(0)->GetNode());
  EXPECT_EQ(editor.currentMode, Mode::OW_DISCARD_CHARA_TAB);
  EXPECT_EQ(editor.GetDeckId(), 2) << "the tab waits";
  Choose("ButtonR");
  ASSERT_TRUE(Answered());
  RunFrames(15);
  ASSERT_EQ(server.Requests<DeckUpdateCmd>().size(), 1U);
  // The request carries the party being left, number 2 with its first waiting skill at 0, although
  // the editor goes on to party 1.
  EXPECT_EQ(server.Requests<DeckUpdateCmd>().front().decks.front().deck_id, 2);
  EXPECT_EQ(server.Requests<DeckUpdateCmd>().front().decks.front().deck.front().wait_skill, 0);
  EXPECT_EQ(editor.GetDeckId(), 1);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_EQ(editor.guiData->charaDeck.DeckTab->SelectIndex(), 0);
}

TEST_F(PartyEditorTest, TheLeaderSkillChosenInItsWindowIsSavedAtOnce) {
  server.AlwaysAnswer<DeckUpdateCmd>();
  server.AlwaysAnswer<OptionSetCmd>();
  // One known by its growth record alone, one by the item alone.
  DataManager::DmMasterSkill().UpdateUserDataByServer({{.item_id = 80001, .level = 3}});
  Hold({{80003, 1}});
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  // Both ways of owning a skill count, so the list has two entries. The party uses 80001, whose
  // growth record gives the Lv.3 on the panel.
  ASSERT_EQ(editor.haveMasterSkillList.size(), 2U);
  EXPECT_EQ(editor.guiData->charaDeck.Txt_SkillLevel->GetLabel().Text(), "Lv.3");
  Tap(editor.guiData->charaDeck.Btn_SkillChange->GetNode());
  ASSERT_EQ(editor.currentMode, Mode::OW_MASTER_SKILL);
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowUserSkill();
  ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
  Keep("party-leader-skill");
  const auto rows = window.GetNode().FindDescendant("ScrollView"_path)->Require<ReuseScroll>().Items();
  ASSERT_GE(rows.size(), 2U);
  // The row of the skill that the party has is marked, and the mark follows a tap.
  EXPECT_TRUE(rows.at(0)->At("BaseImage/Current"_path).IsActive());
  Tap(*rows.at(1));
  EXPECT_TRUE(rows.at(1)->At("BaseImage/Current"_path).IsActive());
  EXPECT_FALSE(rows.at(0)->At("BaseImage/Current"_path).IsActive());
  // The window's right button confirms and sends the party straight away, with no edit OK after
  // it. The request and the stored party both change from 80001 to 80003.
  Tap(window.GetNode().At("Base/Window/ButtonR"_path));
  ASSERT_TRUE(Answered());
  RunFrames(15);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  ASSERT_EQ(server.Requests<DeckUpdateCmd>().size(), 1U);
  EXPECT_EQ(server.Requests<DeckUpdateCmd>().front().decks.front().master_skil_id, 80003);
  EXPECT_EQ(DataManager::DmDeck().GetUserDeckById(2)->masterSkillId, 80003);
}

TEST_F(PartyEditorTest, TheAutomaticFormationOpensOnlyFromAViewAndItsCloseLeavesThePartyAlone) {
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Tap(editor.guiData->charaDeck.Btn_AutoDeck->GetNode());
  EXPECT_EQ(editor.currentMode, Mode::OW_RECOMMEND);
  Keep("party-auto");
  // Calls the window's handler with the close button's index instead of touching it. Closing must
  // bring the view back without putting a recommended party into the working copy.
  CanvasManager::HdlOpenWindowRecommendedDeck().OnClickWindowButton(CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX);
  RunFrames(15);
  EXPECT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_FALSE(editor.IsChangeClone());
}

TEST_F(PartyEditorTest, ASpecialSeasonShowsItsTacticsInPlaceOfTheLeaderSkill) {
  AddRows<ORVFW::Mst::MstPvpData>({{.pvpId = 3}});
  AddRows<ORVFW::Mst::MstPvpSeasonData>(
      {{.typeId = 2, .seasonId = 7, .pvpId = 3, .seasonEndDatetime = TimeInDays(10)}});
  BuildTables();
  RebuildOwned();
  // Comes after RebuildOwned, which would have replaced the options. The season's type makes the
  // editor read CurrentSpPvpParty here instead of CurrentPvpParty.
  DataManager::DmUserInfo().optionData->CurrentSpPvpParty = 101;
  SelCharaDeckCtrl& editor =
      Editor({.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP, .pvpSeasonId = 7});
  const CharaDeckGUI::CharaDeck& deck = editor.guiData->charaDeck;
  EXPECT_EQ(editor.GetDeckId(), 101);
  EXPECT_TRUE(Shows(deck.iconTacticsSkillBase));
  EXPECT_TRUE(Shows(deck.Btn_TacticsChange->GetNode()));
  EXPECT_FALSE(Shows(deck.Btn_SkillChange->GetNode()));
  EXPECT_EQ(deck.Txt_SkillTypeName->GetLabel().Text(), "作戰技能");
  EXPECT_FALSE(Shows(deck.EnemyInfo));
  Tap(deck.Btn_Accessory->GetNode());
  EXPECT_EQ(editor.currentMode, Mode::ACCESSORY_TOP);
  EXPECT_TRUE(Shows(Slot(editor, 0).AccessoryIconView));
  Keep("party-special-accessories");
  // The button is touched from the accessory view, so the tactics window has to open from there as
  // well as from the party's top view.
  Tap(deck.Btn_TacticsChange->GetNode());
  EXPECT_EQ(editor.currentMode, Mode::OW_TACTICS_SKILL_INFO);
}

TEST_F(PartyEditorTest, AMenuJumpWithAnUnsavedPartyAsksAndDiscardingJumps) {
  // Plain scenes stand in for the two real ones, so the scene manager can change between them
  // without building their screens. The edit scene is entered first, which makes the later arrival
  // at the home scene a real change.
  SceneTable::Current().Add<BaseScene>(SceneName::SceneCharaEdit);
  SceneTable::Current().Add<BaseScene>(SceneName::SceneHome);
  SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  EXPECT_FALSE(editor.OnClickMoveSequenceButton(SceneName::SceneHome, nullptr)) << "nothing to lose: the bar jumps";

  Tap(editor.guiData->charaDeck.Btn_StaySkillSetting->GetNode());
  Tap(editor.guiData->charaDeck.Btn_StaySkills.at(0)->GetNode());
  // True holds the bar's jump back, and the editor keeps the target scene until the question is
  // answered. After the discard it makes the jump itself, as the wait for SceneHome shows.
  EXPECT_TRUE(editor.OnClickMoveSequenceButton(SceneName::SceneHome, nullptr));
  EXPECT_EQ(editor.currentMode, Mode::OW_DISCARD_CHARA_MOVE_SCENE);
  EXPECT_EQ(Message(), "編成已變更");
  Choose("ButtonL");
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneHome; }));
  EXPECT_TRUE(server.Requests<DeckUpdateCmd>().empty()) << "discarded";
  EXPECT_TRUE(editor.currentDeckClone->waitSkillList.at(0));
}

}  // namespace

// Adds what the list tests need to the editor's fixture: a crowd of any size, and a reading of the
// characters that the list's cells hold.
class PartyEditorListTest : public PartyEditorTest {
 protected:
  // Owns so many more characters of their own, each as the others are, with ids from 101.
  void OwnMore(int count) {
    // All the added characters share these figures, so a total over several of them is a plain
    // multiple of one.
    const CharaStaticAlphaBase base{{1000, 3000, 50, 5000, 200, 600, 50, 1000, 100, 300, 50, 500, 100, 3}, 7};
    std::vector<ORVFW::Mst::MstCharaData> rows;
    for (int id = 101; id < 101 + count; ++id) {
      rows.push_back({.id = id,
                      .rankLow = 3,
                      .rankHigh = 6,
                      .attribute = 2,
                      .promotePresetId = 1,
                      .expTableId = 1,
                      .ppId = 1,
                      .ppItemId = kPocketItem,
                      .artsId = 1,
                      .rankId = 1,
                      .rankItemId = kRankItem,
                      .clothesPresetId = id,
                      .kizunaLevelId = 1});
      // Each character needs a parameter set under her own name, with the id padded to four
      // digits: 101 gives ParamAlphaBase_0101.
      AddParameter(fmt::format("AlphaBase/ParamAlphaBase_{:04}", id), base);
    }
    AddRows(rows);
    BuildTables();
    // The tables must know the new characters before they can be owned. Since this also resets the
    // parties and options, tests set their own after OwnMore. Ids start from 101 in each call, so
    // a call for 2 after one for 1 leaves 101 and 102, not three characters.
    RebuildOwned();
    for (int id = 101; id < 101 + count; ++id) Own({.chara_id = id, .level = 10});
  }
  // The characters that the owned list's shown cells hold, the remove entry as 0; `seen`, only those of the cells
  // that a player sees once the list has slid in.
  static std::vector<int> ListedIds(SelCharaDeckCtrl& editor, bool seen = false) {
    std::vector<int> ids;
    for (CharaDeckGUI::IconChara* icon : editor.guiData->reserveCharaIcon) {
      // While the list is slid out, its cells are active themselves under a hidden parent. The
      // plain check still reads them, and `seen` asks for the whole hierarchy.
      const bool shown = seen ? icon->baseObj->IsActiveInHierarchy() : icon->baseObj->IsActive();
      if (shown && icon->Chara()) ids.push_back(icon->Chara()->id);
    }
    // Sorting makes the comparison independent of the list's order but keeps duplicates, so a
    // character shown in two cells still fails a test.
    std::ranges::sort(ids);
    return ids;
  }
};

// The owned list in rows of two, its remove entry first: with the last row half full, exactly full, and one past it,
// each character shows once and no cell shows what is not there, so that a cell never takes the next row's first
// character nor shows one past the list's end. The list keeps one row more than its full rows, empty when the last
// full row ends the list.
TEST_F(PartyEditorListTest, TheOwnedListShowsEveryCharacterOnceInRowsOfTwoAtEachEdge) {
  struct Case {
    int more;
    int rows;
  };
  // The remove entry and the four characters of the fixture make 5 entries. At two a row, plus the
  // extra row, that is 5 / 2 + 1 = 3 rows; one more character gives 6 / 2 + 1 = 4, with the last
  // row empty; two more give 7 / 2 + 1 = 4, with the last half full.
  for (const Case c : {Case{0, 3}, Case{1, 4}, Case{2, 4}}) {
    SCOPED_TRACE(c.more);
    OwnMore(c.more);
    SelCharaDeckCtrl& editor = Editor({});
    const auto* list = editor.guiData->charaDeck.ScrollView->Peek<ReuseScroll>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ItemNum(), c.rows);
    std::vector<int> owned = {0, kPartner, kHero, kPartnerVariant, kHeroGroupMate};
    for (int id = 101; id < 101 + c.more; ++id) owned.push_back(id);
    std::ranges::sort(owned);
    // Read without `seen`, since no slot was touched and the list has not slid in.
    EXPECT_EQ(ListedIds(editor), owned);
    Keep(fmt::format("party-editor-list-{}", c.more));
  }
}

namespace {

// The sprite that a frame shows, by its number in the frame's list; 0 for a hidden frame or one outside the list.
int SpriteOf(const Ref<CguiReplaceSpriteCtrl>& frame) {
  // Hidden frames give 0 before their sprite is looked at, because a hidden image may still hold
  // the one it showed last.
  if (!frame || !frame->GetNode().IsActiveInHierarchy()) return 0;
  const Shared<ui::Sprite> shown = frame->GetNode().Require<ui::Image>().GetSprite();
  for (const auto& [id, sprite] : frame->m_SpriteList) {
    if (sprite == shown) return id;
  }
  return 0;
}

}  // namespace

// A slot's four pockets as her opened steps leave them, and a photo in the last pocket: the frame (1 closed, 2 holding
// a photo, 3 open), the status mark (1 closed, 2 open and empty, 3 a photo in a pocket not yet open, 0 none) and the
// pocket's level, shown only on an open pocket.
TEST_F(PartyEditorListTest, ThePocketsShowTheirFramesFromNoneOpenToAllWithAPhotoInTheLast) {
  struct Case {
    int steps;
    bool photoInLast;
    std::vector<int> frames;
    std::vector<int> marks;
    std::vector<std::string> levels;
  };
  DataManager::UpdateUserAssetByAssets(
      {.update_photo_list = std::vector<Protocol::Photo>{{.photo_id = 77, .item_id = kPhoto, .level = 1}}});
  // The last two cases differ only in whether the pocket with the photo is open. With 4 steps it
  // shows frame 2, no mark and its level; with 3 steps the photo still gives frame 2, but the mark
  // turns to 3 and the level is blank.
  for (const Case& c : {
           Case{0, false, {1, 1, 1, 1}, {1, 1, 1, 1}, {"", "", "", ""}},
           Case{1, false, {3, 1, 1, 1}, {2, 1, 1, 1}, {"1", "", "", ""}},
           Case{4, false, {3, 3, 3, 3}, {2, 2, 2, 2}, {"1", "1", "1", "1"}},
           Case{4, true, {3, 3, 3, 2}, {2, 2, 2, 0}, {"1", "1", "1", "1"}},
           Case{3, true, {3, 3, 3, 2}, {2, 2, 2, 3}, {"1", "1", "1", ""}},
       }) {
    SCOPED_TRACE(fmt::format("{} steps{}", c.steps, c.photoInLast ? ", a photo in the last" : ""));
    Own({.chara_id = kHero, .level = 10, .photo_frame_step = c.steps});
    Protocol::Decks party = Party(2, "隊伍2", {kHero, 0, 0, 0, -1});
    // Set in both cases, and the party is sent anew each round, so that no photo is carried over
    // from the round before.
    party.deck.front().photo_id4 = c.photoInLast ? 77 : 0;
    DataManager::DmDeck().UpdateUserDataByServer({party});
    SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
    Tap(editor.guiData->charaDeck.Btn_Photo->GetNode());
    ASSERT_EQ(editor.currentMode, Mode::PHOTO_TOP);
    const CharaDeckGUI::IconChara& slot = Slot(editor, 0);
    ASSERT_EQ(slot.Chara()->id, kHero);
    std::vector<int> frames;
    std::vector<int> marks;
    std::vector<std::string> levels;
    for (int j = 0; j < 4; ++j) {
      frames.push_back(SpriteOf(slot.iconBlankFrame.at(j)));
      marks.push_back(SpriteOf(slot.iconStatusKind.at(j)));
      levels.push_back(slot.photoPockets.at(j).level->Text());
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(levels, c.levels);
    Keep(fmt::format("party-pockets-{}{}", c.steps, c.photoInLast ? "-photo" : ""));
    editor.SetActive(false, true);
    RunFrames(15);
  }
}

// The order cards and the totals of a party of one, of five and of four once a member is taken out. Every member here
// is alike (two red cards, two blue, one green, and the same level and figures), so the counts are five and four
// times those of one member, and so are the totals, which carry a thousands separator from one member on.
TEST_F(PartyEditorListTest, TheCountsAndTotalsFollowThePartyFromOneMemberToFiveAndBackToFour) {
  OwnMore(3);
  // A PvP party serves here because its fifth slot takes a member of the player's own, so a party
  // of five can be all alike.
  DataManager::DmDeck().UpdateUserDataByServer({Party(101, "比試1", {kHero, 0, 0, 0, 0})});
  DataManager::DmUserInfo().optionData->CurrentPvpParty = 101;
  const auto shown = [](SelCharaDeckCtrl& editor) {
    const CharaDeckGUI::CharaDeck& deck = editor.guiData->charaDeck;
    return std::vector<std::string>{deck.Txt_Deck_Red->Text(), deck.Txt_Deck_Blue->Text(), deck.Txt_Deck_Green->Text()};
  };
  // Reads a shown total as a number and checks its form on the way: one to three digits without a
  // leading zero, then groups of three. The commas go before the conversion, so 12,345 is read as
  // 12345.
  const auto total = [](const Ref<CguiTextCtrl>& text) {
    const std::string& shown = text->Text();
    EXPECT_TRUE(std::regex_match(shown, std::regex("[1-9][0-9]{0,2}(,[0-9]{3})*"))) << shown;
    return std::stoi(std::regex_replace(shown, std::regex(","), ""));
  };
  SelCharaDeckCtrl& one = Editor({.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP});
  EXPECT_EQ(shown(one), (std::vector<std::string>{"2", "2", "1"}));
  const CharaDeckGUI::CharaDeck& deck = one.guiData->charaDeck;
  // One member's figures are taken from the screen and serve as the unit, so the test needs no
  // expected totals of its own.
  const std::vector<int> member = {total(deck.Txt_All), total(deck.Txt_HP), total(deck.Txt_ATK), total(deck.Txt_DEF)};
  EXPECT_GE(member.front(), 1000) << "the separator shows";
  one.SetActive(false, true);
  RunFrames(15);

  DataManager::DmDeck().UpdateUserDataByServer({Party(101, "比試1", {kHero, 101, 102, 103, kPartner})});
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::ScenePvpDeck, .deckCategory = Category::PVP});
  Keep("party-five");
  EXPECT_EQ(shown(editor), (std::vector<std::string>{"10", "10", "5"}));
  const auto totals = [&] {
    // deck was taken at the first opening. Both openings give the same editor, so it now reads the
    // party of five.
    return std::vector<int>{total(deck.Txt_All), total(deck.Txt_HP), total(deck.Txt_ATK), total(deck.Txt_DEF)};
  };
  const auto times = [&member](int n) {
    std::vector<int> all;
    for (const int value : member) all.push_back(n * value);
    return all;
  };
  EXPECT_EQ(totals(), times(5));

  // Here slot 4 is an ordinary member's, the partner's, and may be emptied. Her cards leave the
  // counts: 10 - 2 = 8 red, 8 blue and 5 - 1 = 4 green.
  TapSlot(editor, 4);
  TapListed(RemoveEntry(editor));
  // An emptied slot still has a character record, an invalid one, so it is asked for IsInvalid and
  // not compared with null.
  ASSERT_TRUE(Slot(editor, 4).Chara()->IsInvalid());
  EXPECT_EQ(shown(editor), (std::vector<std::string>{"8", "8", "4"}));
  EXPECT_EQ(totals(), times(4));

  server.AlwaysAnswer<DeckUpdateCmd>();
  server.AlwaysAnswer<OptionSetCmd>();
  Tap(deck.Btn_EditOk->GetNode());
  ASSERT_TRUE(Answered());
  RunFrames(15);
  ASSERT_EQ(editor.currentMode, Mode::DECK_TOP);
  EXPECT_EQ(shown(editor), (std::vector<std::string>{"8", "8", "4"})) << "the saved party is drawn again";
  EXPECT_EQ(totals(), times(4));
  Tap(deck.Btn_OrderCardInfo->GetNode());
  Keep("party-four-order-cards");
  ASSERT_TRUE(editor.guiData->orderCardWindow);
  const CharaDeckGUI::OrderCardWindow& window = *editor.guiData->orderCardWindow;
  EXPECT_EQ((std::vector<std::string>{window.Txt_TotalR->Text(), window.Txt_TotalB->Text(), window.Txt_TotalG->Text()}),
            (std::vector<std::string>{"8", "8", "4"}));
  std::vector<int> cards;
  std::vector<int> members;
  for (const CharaDeckGUI::CharaInfo& row : window.charaInfo) {
    // A card has a base for each of its three kinds, and counts as shown when one of them shows.
    // The members still in the party have five each.
    cards.push_back(static_cast<int>(std::ranges::count_if(row.guiOrderCardList, [](const auto& card) {
      return Shows(card.BaseTameru) || Shows(card.BaseTokui) || Shows(card.BaseYasei);
    })));
    const Shared<CharaPackData>& member = row.iconCharaCtrl->charaPackData;
    members.push_back(member ? member->id : 0);
  }
  EXPECT_EQ(cards, (std::vector<int>{5, 5, 5, 5, 0})) << "the emptied slot's row shows no cards";
  EXPECT_EQ(members, (std::vector<int>{kHero, 101, 102, 103, 0})) << "each row shows its member, the emptied none";
}

// The order card window shows a member's cards as her status page does: the card of each kind, an ACTION card with
// its charge and a TRY card with the mark of its condition (up to 20, 21 to 30, above 30).
TEST_F(PartyEditorTest, TheOrderCardWindowShowsEachCardsChargeAndCondition) {
  using Type = CharaDef::OrderCardType;
  const Shared<CharaPackData> owned = DataManager::DmChara().GetUserCharaData(kHero);
  ASSERT_TRUE(owned && owned->staticData);
  const Shared<CharaStaticData>& hero = owned->staticData;
  // Written into the static data that her owned record points to, before the editor opens. The
  // three TRY values sit at the edges of the ranges: 20 ends the first, 21 begins the second and
  // 31 is the first above 30.
  hero->orderCardList = {{Type::BEAT, 0}, {Type::ACTION, 3}, {Type::TRY, 20}, {Type::TRY, 21}, {Type::TRY, 31}};
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  Tap(editor.guiData->charaDeck.Btn_OrderCardInfo->GetNode());
  ASSERT_TRUE(editor.guiData->orderCardWindow);
  const CharaDeckGUI::OrderCardWindow& window = *editor.guiData->orderCardWindow;
  // The window has a row for each slot, and those without a character may have no data, so that is
  // checked before the id.
  const auto row = std::ranges::find_if(window.charaInfo, [](const CharaDeckGUI::CharaInfo& info) {
    return info.iconCharaCtrl->charaPackData && info.iconCharaCtrl->charaPackData->id == kHero;
  });
  ASSERT_NE(row, window.charaInfo.end());
  const struct {
    const char* kind;
    std::string text;
    const char* mark;
  } expected[] = {{"BEAT", "", nullptr},
                  {"ACTION", "3", nullptr},
                  {"TRY", "", "mark_trycondition_01"},
                  {"TRY", "", "mark_trycondition_02"},
                  {"TRY", "", "mark_trycondition_03"}};
  // The sizes must agree before the loop, which reads expected by the card's index.
  ASSERT_EQ(row->guiOrderCardList.size(), std::size(expected));
  for (int i = 0; i < Count(row->guiOrderCardList); ++i) {
    SCOPED_TRACE(i);
    const CharaWindowCtrl::GUIOrderCard& card = row->guiOrderCardList[i];
    const std::string kind = expected[i].kind;
    // All three bases are checked for each card, so a card that showed its own kind and another's
    // as well would fail.
    EXPECT_EQ(Shows(card.BaseTokui), kind == "BEAT");
    EXPECT_EQ(Shows(card.BaseTameru), kind == "ACTION");
    EXPECT_EQ(Shows(card.BaseYasei), kind == "TRY");
    if (kind == "ACTION") EXPECT_EQ(card.TameruTxt->Text(), expected[i].text);
    if (expected[i].mark) {
      EXPECT_EQ(card.YaseiMark->GetImage().GetSprite().Get(), ui::Sprite::Named(expected[i].mark).Get());
    }
  }
}

// The owned list under an attribute filter that leaves nobody, one character, or everyone: the empty-list text shows
// only when nobody is left, and the remove entry, which is no character, never counts as one.
TEST_F(PartyEditorListTest, TheEmptyListTextShowsOnlyWhenTheFilterLeavesNobody) {
  using Attribute = CharaDef::AttributeType;
  struct Case {
    std::vector<Attribute> filter;
    std::vector<int> listed;
    bool none;
  };
  SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
  // The owned list slides in with the edit of a slot, so the cells and the empty-list text can be
  // judged as the player sees them.
  TapSlot(editor, 1);
  ASSERT_EQ(editor.currentMode, Mode::DECK_EDIT);
  RegisterSaveData* save =
      CanvasManager::HdlOpenWindowSortFilter().SaveData(SortFilterDefine::RegisterType::CHARA_DECK);
  ASSERT_TRUE(save);
  for (const Case& c : {
           // No owned character is pink, so the remove entry, 0, stands alone and the text shows.
           // Blue leaves the hero, and an empty filter leaves all four.
           Case{{Attribute::PINK}, {0}, true},
           Case{{Attribute::BLUE}, {0, kHero}, false},
           Case{{}, {0, kPartner, kHero, kPartnerVariant, kHeroGroupMate}, false},
       }) {
    SCOPED_TRACE(c.listed.size());
    // The filter is written into the list's saved settings and applied directly, without going
    // through the filter window.
    save->includeCharaAttribute = c.filter;
    editor.SlotEditing().ApplySort();
    RunFrames(15);
    EXPECT_EQ(ListedIds(editor, true), c.listed);
    EXPECT_EQ(Shows(editor.guiData->charaDeck.Txt_None), c.none);
    // The remove entry is left out of the number, so the pictures are named for 0, 1 and 4
    // characters.
    Keep(fmt::format("party-list-filtered-{}", c.listed.size() - 1));
  }
}

// The owned list scrolled down, then sorted again, as turning the sort order and placing a character both do: it
// starts again from its top, where the remove entry shows.
TEST_F(PartyEditorListTest, TheOwnedListSortedAgainStartsFromItsTop) {
  // With the remove entry and the fixture's four this makes 25 entries, or 13 rows of two, enough
  // for the list to scroll well away from its top.
  OwnMore(20);
  struct Case {
    const char* name;
    std::function<void(SelCharaDeckCtrl&)> sortAgain;
  };
  for (const Case& c : {
           Case{"the sort order turned",
                [this](SelCharaDeckCtrl& editor) { Tap(editor.guiData->charaDeck.Btn_SortUpDown->GetNode()); }},
           Case{"a character placed",
                [this](SelCharaDeckCtrl& editor) {
                  // The middle one of the characters in view is taken, since the list is scrolled
                  // and she must be in reach of a touch. The party's slot 2 then shows that she
                  // was really placed, and the list was sorted again because of it.
                  const std::vector<int> seen = ListedIds(editor, true);
                  TapListed(Listed(editor, seen.at(seen.size() / 2)));
                  ASSERT_EQ(editor.currentDeckClone->charaIdList.at(2), seen.at(seen.size() / 2));
                }},
       }) {
    SCOPED_TRACE(c.name);
    SelCharaDeckCtrl& editor = Editor({.callScene = SceneName::SceneCharaEdit});
    TapSlot(editor, 2);
    ASSERT_EQ(editor.currentMode, Mode::DECK_EDIT);
    ReuseScroll& list = editor.guiData->charaDeck.ScrollView->Require<ReuseScroll>();
    list.Focus(5);
    RunFrames(15);
    // Makes sure that the list has really moved. If it had stayed at its top, the checks after
    // sorting would pass without showing anything.
    ASSERT_GE(list.CalcCurrentFocusIndex(), 4);
    ASSERT_FALSE(Contains(ListedIds(editor, true), 0)) << "scrolled past the remove entry";
    c.sortAgain(editor);
    RunFrames(15);
    EXPECT_EQ(list.CalcCurrentFocusIndex(), 0);
    EXPECT_TRUE(Contains(ListedIds(editor, true), 0));
    editor.SetActive(false, true);
    RunFrames(15);
  }
}
