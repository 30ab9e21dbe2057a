// SelBattleHelperCtrl, the helper list of the battle selector, on a canvas of its own and touched as a player touches
// it: the information switch, the attribute tabs with the helpers who lend for each, the rows as they read, and the
// choice that goes back to the scene with the tab it was made on.
#include "battle/selector/sel_battle_helper_ctrl.h"

#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/mst/mst_campaign.h"
#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "net/protocol/quest.h"
#include "tests/support/battle/selector_quests.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

using namespace battle::selector_quests;

// A player who lends only for the all tab and the third attribute's, and the quest's own helper, who lends for all.
constexpr int kLender = 777;
constexpr int kQuestHelper = 900;
constexpr int kLenderTab = 3;

class SelBattleHelperCtrlTest : public CharaWorld {
 protected:
  SelBattleHelperCtrlTest() {
    AddRows<MstItemCommon>({{.id = kSlip, .name = "風鈴祭紙籤", .stackMax = 999}});
    AddRows<MstQuestChapterData>({{.chapterId = kChapter, .category = 1, .chapterName = "1章"}});
    AddRows<MstQuestMapData>({{11, kChapter}});
    AddRows<MstQuestQuestgroupData>({{.questGroupId = 111, .mapId = 11, .endDatetime = TimeInDays(9)}});
    AddRows<MstQuestQuestoneData>({{.questOneId = kQuest,
                                    .questGroupId = 111,
                                    .questOneName = "試煉",
                                    .difficulty = 4,
                                    .stamina = kCost,
                                    .dummyHelperId01 = kQuestHelper},
                                   {.questOneId = kItemQuest,
                                    .questGroupId = 111,
                                    .questOneName = "紙籤試煉",
                                    .stamina = kCost,
                                    .useItemId = kSlip,
                                    .useItemNum = 3}});
    // The hero is a bonus character of an event that is not this quest's; the partner one of every event.
    AddRows<MstEventBonusCharaData>({{.eventId = 2, .charaId = kHero, .endTime = TimeInDays(5)},
                                     {.eventId = 0, .charaId = kPartner, .endTime = TimeInDays(5)}});
    BuildTables();
    InstallShell();
    for (const int id : {kPartner, kHero}) Own({.chara_id = id, .level = 10});
    DataManager::UpdateUserOption({});
    DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = kQuest}, {.quest_id = kItemQuest}});
    SceneTable::Current().Add<BaseScene>(SceneName::SceneHome);
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    EXPECT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));

    const Protocol::Chara lent{.chara_id = kHero, .level = 30, .rank = 1, .photo_frame_step = 1};
    const Protocol::Chara own{.chara_id = kPartner, .level = 5, .rank = 1, .photo_frame_step = 1};
    server.AlwaysAnswer<HelperBattleListCmd>(
        {.helperList = {Share(Protocol::Helper{.friend_id = kLender,
                                               .user_name = "小溪",
                                               .level = 40,
                                               .add_point = 25,
                                               .is_receive_follow = 1,
                                               .help_charas = {lent, {}, {}, lent, {}, {}, {}}}),
                        Share(Protocol::Helper{.friend_id = kQuestHelper,
                                               .user_name = "導師",
                                               .level = 1,
                                               .help_charas = {own, own, own, own, own, own, own}})}});
    DataManager::DmHelper().RequestGetRentalHelper(kQuest);
    EXPECT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  }

  // The panel on the front canvas, set up for the quest; its opening played.
  void Open(int questId) {
    Node& host = Node::CreatePanel("Host", SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::FRONT));
    panel = host.Add<SelBattleHelperCtrl>();
    panel->Init();
    panel->Setup(questId, Unowned([this](Shared<HelperPackData> helper, int attrIndex) {
                   chosen.emplace_back(std::move(helper), attrIndex);
                 }),
                 false);
    ASSERT_TRUE(RunUntil([this] { return !panel->IsPlayingAnim(); }, 120));
    RunFrames(5);
  }

  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(10);
  }
  Node& At(std::string_view path) const {
    return panel->GetNode().FindDescendant("FriendSelect"_path)->At(EnginePath(path));
  }
  std::string Text(std::string_view path) const { return At(path).Require<ui::Label>().Text(); }
  bool ShownAt(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
  void TapTab(std::string_view name) { Tap(At("Right/TabGroup").At(EnginePath(name))); }

  // The helper rows on show, by the name that each reads.
  std::vector<Ref<Node>> Rows() const {
    std::vector<Ref<Node>> rows;
    for (const Ref<ui::Label>& label : At("Right/ScrollView").GetAllInChildren<ui::Label>()) {
      if (label->GetNode().Name() == "Txt_FriendName" && label->GetNode().IsActiveInHierarchy()) {
        rows.push_back(label->GetNode().Parent()->Parent());
      }
    }
    return rows;
  }
  Node& RowOf(std::string_view name) const {
    for (const Ref<Node>& row : Rows()) {
      if (row->At<ui::Label>("BaseImage/Txt_FriendName"_path).Text() == name) return *row;
    }
    throw std::runtime_error(fmt::format("no row shows {}", name));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Ref<Node>& row : Rows()) names.push_back(row->At<ui::Label>("BaseImage/Txt_FriendName"_path).Text());
    std::ranges::sort(names);
    return names;
  }

  Ref<SelBattleHelperCtrl> panel;
  std::vector<std::pair<Shared<HelperPackData>, int>> chosen;
};

TEST_F(SelBattleHelperCtrlTest, TheSwitchShowsTheOtherBlockAndNamesTheOneItLeadsTo) {
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  const auto expect = [this](bool items, std::string_view label) {
    EXPECT_EQ(ShownAt("Left/QuestInfoAll/QuestInfo"), !items);
    EXPECT_EQ(ShownAt("Left/QuestInfoAll/ItemInfo"), items);
    EXPECT_EQ(Text("Left/QuestInfoAll/Btn_InfoSwitch/BaseImage/Txt"), label);
  };
  expect(false, "獲得資訊");
  Tap(At("Left/QuestInfoAll/Btn_InfoSwitch"));
  expect(true, "關卡資訊");
  Tap(At("Left/QuestInfoAll/Btn_InfoSwitch"));
  expect(false, "獲得資訊");
}

TEST_F(SelBattleHelperCtrlTest, TheQuestBlockShowsItsNamesAndWhatItCosts) {
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  EXPECT_EQ(Text("Left/QuestInfoAll/Txt_QuestName"), "試煉");
  EXPECT_EQ(Text("Left/QuestInfoAll/QuestInfo/Contents01/Num_01"), std::to_string(kCost));
  EXPECT_EQ(Text("Left/QuestInfoAll/QuestInfo/Contents02/Num_02"), "4");
  EXPECT_TRUE(ShownAt("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_01")) << "the stamina's caption";
  EXPECT_FALSE(ShownAt("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_02"));
}

// A quest paid with an item counts the item that the player holds against the item it needs, red when short.
TEST_F(SelBattleHelperCtrlTest, AnItemQuestShowsTheHeldCountOverTheNeededOne) {
  DataManager::DmItem().InsertUpdateUserMap(kSlip, 2);
  ASSERT_NO_FATAL_FAILURE(Open(kItemQuest));
  EXPECT_FALSE(ShownAt("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_01"));
  EXPECT_TRUE(ShownAt("Left/QuestInfoAll/QuestInfo/Contents01/Base/Txt_02"));
  const std::string shown = Text("Left/QuestInfoAll/QuestInfo/Contents01/Num_01");
  EXPECT_THAT(shown, testing::EndsWith("2" + PrjUtil::ColorEndTag + "/3"));
  EXPECT_THAT(shown, testing::StartsWith(PrjUtil::ColorRedStartTag));
}

// The stamina cost stands in its plain colour, and in the campaign's while a campaign lowers it; an item quest's count
// stands plain under the campaign too.
TEST_F(SelBattleHelperCtrlTest, TheCostShowsInTheColourOfItsCampaign) {
  const struct {
    const char* what;
    int quest;
    bool campaign;
    const char* colour;
  } cases[] = {{"no campaign", kQuest, false, "NORMAL"},
               {"a campaign", kQuest, true, "SPECIAL"},
               {"an item quest under a campaign", kItemQuest, true, "NORMAL"}};
  for (const auto& [what, quest, campaign, colour] : cases) {
    SCOPED_TRACE(what);
    std::vector<MstQuestCampaignStaminaData> campaigns;
    if (campaign) {
      campaigns.push_back(
          {.campaignId = 1, .chapterId = kChapter, .value = 3, .startTime = TimeInDays(-1), .endTime = TimeInDays(1)});
    }
    mst.cacheMst(MstTable(std::move(campaigns)));
    DataManager::DmCampaign().InitializeMstData(mst);
    ASSERT_NO_FATAL_FAILURE(Open(quest));
    Node& cost = At("Left/QuestInfoAll/QuestInfo/Contents01/Num_01");
    EXPECT_EQ(cost.Require<ui::Label>().GetColor(), cost.Require<CguiColorCtrl>().GetGameObjectById(colour));
  }
}

// Every tab lists the helpers who lend a character of its attribute; an empty one says so. The choice goes back with
// the helper of the row and the tab that it was made on.
TEST_F(SelBattleHelperCtrlTest, ATabListsItsLendersAndAChoiceGoesBackWithTheTab) {
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  EXPECT_EQ(Names(), (std::vector<std::string>{"導師", "小溪"}));
  EXPECT_FALSE(ShownAt("Right/Txt_None"));

  TapTab("Btn_Filter_friendly");
  EXPECT_EQ(Names(), std::vector<std::string>{"導師"});

  TapTab("Btn_Filter_relax");
  ASSERT_EQ(Names(), (std::vector<std::string>{"導師", "小溪"}));
  Tap(RowOf("小溪"));
  ASSERT_EQ(chosen.size(), 1U);
  ASSERT_TRUE(chosen[0].first);
  EXPECT_EQ(chosen[0].first->friendId, kLender);
  EXPECT_EQ(chosen[0].second, kLenderTab);
}

TEST_F(SelBattleHelperCtrlTest, ATabWithoutLendersSaysSo) {
  DataManager::DmHelper().GetRentalHelperList().erase(
      std::ranges::find_if(DataManager::DmHelper().GetRentalHelperList(),
                           [](const Shared<HelperPackData>& helper) { return helper->friendId == kQuestHelper; }));
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  TapTab("Btn_Filter_funny");
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(ShownAt("Right/Txt_None"));
  TapTab("Btn_Filter_all");
  EXPECT_FALSE(ShownAt("Right/Txt_None"));
  EXPECT_EQ(Names(), std::vector<std::string>{"小溪"});
}

// A player's row tells the rank, the friend points, the follow and the last login; the quest's own helper shows its
// mark in place of the rank and the login.
// The marks of how an attribute fares against the quest's enemies stand on their own tab's corners, clear of the next
// tab and its marks, both shown as the most that a tab shows.
TEST_F(SelBattleHelperCtrlTest, EachTabsMarksStayOverItsOwnTab) {
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  const std::vector<Ref<Node>> tabs = At("Right/TabGroup").Children();
  ASSERT_GT(tabs.size(), 2U);
  for (const Ref<Node>& tab : tabs) {
    const Ref<Node> marks = tab->FindDescendant("Mark_Good_Bad"_path);
    if (!marks) continue;
    for (const Ref<Node>& mark : marks->Children()) mark->SetActive(true);
  }
  RunFrames(1);
  for (const Ref<Node>& tab : tabs) {
    const Ref<Node> marks = tab->FindDescendant("Mark_Good_Bad"_path);
    if (!marks) continue;
    const Rect own = ui::ScreenRect(*tab);
    for (const Ref<Node>& mark : marks->Children()) {
      const Rect place = ui::ScreenRect(*mark);
      EXPECT_GE(place.x, own.x - 0.5F) << mark->Path();
      EXPECT_LE(place.Max().x, own.Max().x + 0.5F) << mark->Path();
    }
  }
}

TEST_F(SelBattleHelperCtrlTest, ARowReadsAsItsHelperAndTheQuestsOwnHelperIsMarked) {
  ASSERT_NO_FATAL_FAILURE(Open(kQuest));
  Node& player = RowOf("小溪");
  EXPECT_THAT(player.At<ui::Label>("BaseImage/Num_Rank"_path).Text(), testing::HasSubstr("40"));
  EXPECT_THAT(player.At<ui::Label>("BaseImage/FriendPoint/Num_FriendPont"_path).Text(), testing::HasSubstr("25"));
  EXPECT_TRUE(player.At("BaseImage/Num_Rank"_path).IsActive());
  EXPECT_TRUE(player.At("BaseImage/Mark_Friend"_path).IsActive()) << "she follows the player";
  EXPECT_FALSE(player.At("BaseImage/Mark_NPC"_path).IsActive());
  EXPECT_TRUE(player.At("BaseImage/Txt_LastLogin"_path).IsActive());
  EXPECT_THAT(player.At<ui::Label>("BaseImage/Txt_LastLogin"_path).Text(), testing::StartsWith("最後登入"));

  Node& guide = RowOf("導師");
  EXPECT_TRUE(guide.At("BaseImage/Mark_NPC"_path).IsActive());
  EXPECT_FALSE(guide.At("BaseImage/Num_Rank"_path).IsActive());
  EXPECT_FALSE(guide.At("BaseImage/Txt_LastLogin"_path).IsActive());
  EXPECT_FALSE(guide.At("BaseImage/Mark_Friend"_path).IsActive()) << "no follow either way";

  // The event mark tells the bonuses of this quest's event only.
  const auto eventMark = [](Node& row) {
    return row.At("BaseImage/Icon_Chara/Icon_Chara/Face/Mark_Event"_path).IsActiveInHierarchy();
  };
  EXPECT_FALSE(eventMark(player)) << "a bonus character of another event";
  EXPECT_TRUE(eventMark(guide)) << "a bonus character of every event";
}

// A row's photo panel tells what the lent photos add to this quest's drops: each item that a running photo bonus raises
// has its share, nought for one that none of these photos raise; the extra draws count only where a helper's photo
// earns them too.
TEST_F(SelBattleHelperCtrlTest, ARowsPhotoPanelCountsTheExtraDrawsOnlyWhereAHelperEarnsThem) {
  constexpr int kRaised = 14001;
  constexpr int kOtherwiseRaised = 14002;
  const struct {
    const char* what;
    int helperFlag;
    int draws;
  } cases[] = {{"a drop effect for the player's own photos", 0, 0}, {"one that a helper earns too", 1, 2}};
  for (const auto& [what, helperFlag, draws] : cases) {
    SCOPED_TRACE(what);
    mst.cacheMst(MstTable(std::vector<MstItemBonusData>{
        {.id = 1, .increaseItemId = kRaised, .bonusPhotoId = kPhoto, .bonusRatio = 150, .endDatetime = TimeInDays(1)},
        {.id = 2,
         .increaseItemId = kOtherwiseRaised,
         .bonusPhotoId = kHeroBondPhoto,
         .bonusRatio = 100,
         .endDatetime = TimeInDays(1)}}));
    mst.cacheMst(MstTable(std::vector<MstQuestPhotoDropItemData>{{.category = 1,
                                                                  .photoId = kPhoto,
                                                                  .photoLimitOverNum = 2,
                                                                  .endDatetime = TimeInDays(1),
                                                                  .bonusDrawNum = 2,
                                                                  .targetHelperFlg = helperFlag}}));
    DataManager::DmPhoto().InitializeMstData(mst);
    const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(kQuest);
    ASSERT_TRUE(quest);
    quest->questOne->EnemyDropItemList = {kRaised, kOtherwiseRaised};

    const Protocol::Chara lent{.chara_id = kHero,
                               .level = 30,
                               .rank = 1,
                               .photo_frame_step = 1,
                               .photo_list = {{.photo_id = 51, .item_id = kPhoto, .level = 1, .limit_over_num = 2}}};
    DataManager::DmHelper().GetRentalHelperList() = {MakeShared<HelperPackData>(
        Share(Protocol::Helper{.friend_id = kLender, .user_name = "小溪", .help_charas = {lent}}))};
    ASSERT_NO_FATAL_FAILURE(Open(kQuest));

    const auto& effect = RowOf("小溪").At("BaseImage/Info_PhotoItemEffect"_path).Require<InfoPhotoItemEffectCtrl>();
    EXPECT_EQ(effect.bonusDrawNum, draws);
    std::vector<std::pair<int, int>> shares;
    for (const auto& bonus : effect.PhotoBonusResults) shares.emplace_back(bonus.targetItemId, bonus.ratio);
    EXPECT_THAT(shares, testing::UnorderedElementsAre(std::pair{kRaised, 3 * 150}, std::pair{kOtherwiseRaised, 0}));
  }
}

}  // namespace
