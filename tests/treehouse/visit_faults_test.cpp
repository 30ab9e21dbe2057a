// Visits and stamps against a scripted server: what the room shows after a refused visit and a failed stamp, other
// players' texts that look like markup, and the tunes that a visit plays.
#include <gmock/gmock.h>

#include "data/mst/mst_tree_house.h"
#include "engine/scene/engine_path.h"
#include "tests/treehouse/visit_fixture.h"
#include "treehouse/furniture/furniture_map.h"

namespace {

using namespace treehouse;
using Tab = TreeHouseSocialTabType;
using VisitFaults = VisitFixture;

TEST_F(VisitFaults, ARefusedNextVisitKeepsTheShownRoomAndItsOwner) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({.room_name = "<color=red>紅屋</color>", .user_name = "<b>朋友</b>"}));
  EXPECT_EQ(Shown().friendId, 201);
  // Their texts show as typed: no tag of theirs acts. The room's name heads the screen, its owner's name shows in the
  // unfolded information.
  EXPECT_EQ(TextAt(screens.VisitRoot(), "OtherUserName/Name"), ui::EscapeMarkup("<color=red>紅屋</color>"));
  EXPECT_EQ(ui::StripMarkup(TextAt(screens.VisitRoot(), "otherUser_HouseInfo/BaseImage/Name/Txt")), "<b>朋友</b>");

  server.Answer<MasterRoomVisitCmd>({.error_type = 1});
  Tap(screens.VisitRoot().At("LeftBtn/Btn_Next"_path));
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return CanvasManager::HdlOpenWindowBasic().FinishedOpen();
  }));
  EXPECT_EQ(Message(), "找不到該玩家");
  EXPECT_EQ(CanvasManager::HdlOpenWindowBasic().m_TitleText->Text(), "拜訪追隨者");
  Choose("BtnClose");
  ASSERT_TRUE(Settle());
  // Still in the first room, whose owner the follow and the stamps address.
  EXPECT_TRUE(state.modes.IsOther() || screens.WindowsShown());
  EXPECT_EQ(Shown().friendId, 201);
  EXPECT_EQ(server.Requests<MasterRoomVisitCmd>().back().friend_id, 202);
}

TEST_F(VisitFaults, AStampThatFailedShowsNoMarkAndCanBeSentAgain) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({}));
  EXPECT_FALSE(AnySentMark());
  server.Refuse<MasterRoomSendStampCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  visit.OnClickStamp(2);
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return shell.window.has_value();
  }));
  shell.Press(0);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Shown().isFinishSendStamp);
  EXPECT_FALSE(AnySentMark());

  server.Answer<MasterRoomSendStampCmd>();
  visit.OnClickStamp(2);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(AnySentMark());
  // The sending's effect plays once over the stamp and goes.
  const Node& effect = visit.Stamps().at(1).AEImage_Eff_Send->GetNode();
  EXPECT_TRUE(RunUntil([&] {
    Step();
    return !effect.IsActive();
  }));
  ASSERT_EQ(server.Requests<MasterRoomSendStampCmd>().size(), 2U);
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().back().stamp_id, 2);
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().back().root, ToInt(Tab::FOLLOW));
  // One stamp a room: the marks keep further touches away.
  visit.OnClickStamp(3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().size(), 2U);
}

// In the tree house: a later send refused is told by the gate's window, whose button enters the tree house anew; the
// name and the comment then read as not taken.
TEST_F(VisitFaults, ANameTakenOnceReadsAsRefusedWhenALaterSendFails) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneTreeHouse));
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  server.Answer<MasterRoomPublicSettingCmd>({.result_room_name = 1, .result_comment = 1});
  house.RequestActionUpdatePublicInfo("樹屋", "你好", TreeHousePublicInfo::PublicType::PUBLIC);
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(house.PublicNameUpdateSuccess);
  server.Refuse<MasterRoomPublicSettingCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  house.RequestActionUpdatePublicInfo("新樹屋", "你好", TreeHousePublicInfo::PublicType::PUBLIC);
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  EXPECT_EQ(shell.requested, SceneName::SceneTreeHouse);
  ASSERT_TRUE(EnteredAnew(SceneName::SceneTreeHouse));
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  EXPECT_FALSE(house.PublicNameUpdateSuccess);
  EXPECT_FALSE(house.PublicCommentUpdateSuccess);
}

// A refused search reads as one that found nobody: after the refusal's window, the search tells so, nobody is
// visited, and the social window comes back on its search tab.
TEST_F(VisitFaults, ARefusedSearchTellsNobodyWasFoundAndVisitsNoOne) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  Tap(WindowNode().At("Tab_All/TabGroup/Tab06"_path));
  WindowNode().At<ui::InputField>("Tab_All/Search/Search/InputField"_path).SetText("202");
  server.Refuse<HelperSearchCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Tap(WindowNode().At("Tab_All/Search/Search/Btn_Mission"_path));
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return shell.window.has_value();
  }));
  shell.Press(0);
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return CanvasManager::HdlOpenWindowBasic().FinishedOpen();
  }));
  EXPECT_EQ(CanvasManager::HdlOpenWindowBasic().m_TitleText->Text(), "搜尋拜訪");
  EXPECT_EQ(Message(), "找不到該玩家");
  Choose("BtnClose");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(window.FinishedOpen());
  EXPECT_EQ(social.socialTabTyp, Tab::SEARCH);
  EXPECT_FALSE(state.modes.IsOther());
  EXPECT_EQ(server.Requests<HelperSearchCmd>().size(), 1U);
  EXPECT_TRUE(server.Requests<MasterRoomVisitCmd>().empty());
}

}  // namespace

namespace {

using namespace treehouse;

// The leave compares the own room with its last saved layout; while a visit has taken the room down, that would read
// as an emptied room and send it.
TEST_F(VisitFixture, AVisitDropsTheOwnLayoutsComparisonUntilTheRoomIsBuiltAgain) {
  state.furnitureMapSave = MakeFurnitureMap(state.room.furnitureList, 0, false);
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({}));
  EXPECT_FALSE(state.furnitureMapSave);
  EXPECT_TRUE(server.Requests<MasterRoomSetFurnitureCmd>().empty());
}

TEST_F(VisitFaults, ARefusedFetchOfTheListsLeavesTheWindowClosedAndTheNextOpeningAsksAgain) {
  server.Refuse<MasterRoomGetDataCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  flows.Run(window.SocialOpen());
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return shell.window.has_value();
  }));
  shell.Press(0);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(window.FinishedOpen());
  EXPECT_FALSE(social.socialInfo) << "the lists were never had";

  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  EXPECT_TRUE(window.FinishedOpen());
  EXPECT_EQ(server.Requests<MasterRoomGetDataCmd>().size(), 2U);
}

// The visited room's tune plays while she is there, and the own room's once she is back.
TEST_F(VisitFixture, AVisitPlaysTheVisitedRoomsTuneAndTheEndTheOwn) {
  DataManager::DmTreeHouse().UserFurniturePackList = {
      MakeShared<TreeHouseFurniturePackData>(TreeHouseFurniturePackData{.id = kRecordPlayer, .num = 1})};
  music.OnEnableScene();
  ASSERT_TRUE(music.OnEnableSceneWait());
  const auto playing = [this] {
    std::vector<std::string> rows;
    for (const TuneButtonView& row : music.Rows()) {
      if (row.Playing->IsActive()) rows.push_back(row.root->Name());
    }
    return rows;
  };
  ASSERT_THAT(playing(), testing::ElementsAre("0"));

  // The visited room's record names its tune as the entry without a place; its first place holds the player itself.
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow(
      {.furniture_list = {{.index = 1, .furniture_id = kRecordPlayer}, {.index = 0, .furniture_id = kRecordPlayer}}}));
  EXPECT_THAT(playing(), testing::ElementsAre("501"));
  EXPECT_EQ(state.otherFurniture.size(), 1U) << "the placed player stands in the visited room";
  EXPECT_EQ(state.playBgm, 0) << "the own room's choice stays";

  Tap(screens.VisitRoot().At("RightBtn/Btn_Back"_path));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(state.modes.IsOther());
  EXPECT_THAT(playing(), testing::ElementsAre("0"));

  // A room whose record names no tune plays none of its own: the own room's goes on.
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({}));
  EXPECT_THAT(playing(), testing::ElementsAre("0"));
}

}  // namespace
