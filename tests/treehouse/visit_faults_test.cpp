// Visits and stamps against a scripted server: what the room shows after a refused visit and a failed stamp, and
// other players' texts that look like markup.
#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/ui/rich_text.h"
#include "tests/support/ui/shell_test.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/visit/tree_house_visit.h"
#include "treehouse/windows/social/social_window.h"

namespace {

using namespace treehouse;
using Protocol::MasterRoomFollow;
using Tab = TreeHouseSocialTabType;

// Rooms without pieces or characters: the visit's flow alone.
class BareRooms final : public VisitRoom {
 public:
  void TakeDown(bool /*other*/) override {}
  bool Gone(bool /*other*/) const override { return true; }
  int SetFurniture(bool /*other*/) override { return 0; }
  void SetChara(bool /*other*/) override {}
  bool Ready(bool /*other*/) const override { return true; }
  void ChangeStageLight() override {}
};

class VisitFaults : public ShellTest {
 protected:
  static constexpr int kOwnId = 100000001;

  VisitFaults() {
    DataManager::DmUserInfo().friendId = kOwnId;
    state.modes.Reset();
    window.OnEnableScene();
    visit.OnEnableScene();
  }
  ~VisitFaults() override {
    state.ienum.Clear();
    field->Destroy();
  }

  // Runs frames, stepping the screens and the scene's sequences as its frame does, until nothing runs.
  [[nodiscard]] bool Settle() {
    return RunUntil([this] {
      Step();
      return state.IsIdle() && ScriptedServer::IsIdle() && !DataManager::IsServerRequesting();
    });
  }
  void Step() {
    screens.Update();
    state.ienum.Step();
  }

  // Three followed rooms; the last already has the player's stamp.
  void FetchFollowList() {
    std::vector<MasterRoomFollow> follow;
    for (const int id : {201, 202, 203}) {
      MasterRoomFollow row;
      row.friend_id = id;
      row.name = "<b>朋友</b>";
      row.visit_flg = 1;
      row.send_stamp_time = id == 203 ? 1 : 0;
      follow.push_back(row);
    }
    server.Answer<MasterRoomGetDataCmd>({.follow_list = follow,
                                         .passing_list = std::vector<Protocol::MasterRoomPassing>{},
                                         .ranking_list = std::vector<Protocol::MasterRoomRanking>{},
                                         .stamp_log_list = std::vector<Protocol::MasterRoomStampLog>{}});
    state.ienum.Add(window.SocialOpen());
    ASSERT_TRUE(Settle());
  }

  // Visits the first row from the open social window.
  void VisitFirstRow(const Protocol::MasterRoomVisitResponse& answer) {
    server.Answer<MasterRoomVisitCmd>(answer);
    Tap(WindowNode().At("Tab_All/List/ScrollView/Viewport/Content/0/BaseImage/Img_Line/Btn_Mission"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(state.modes.IsOther());
  }

  Node& WindowNode() { return screens.WindowPanel().At("Window_Social/Base/Window"); }
  const TreeHouseSocialVisitUserData& Shown() { return *DataManager::DmTreeHouse().SocialVisitUserData; }
  bool AnySentMark() {
    return std::ranges::any_of(visit.Stamps(), [](const auto& stamp) { return stamp.Txt_Send->IsActive(); });
  }

  TreeHouseState state;
  SocialState social;
  TreeHouseScreens screens{state};
  TreeHouseSocialWindow window{state, social, screens};
  Ref<Node> field = Resources::Instantiate("SceneTreeHouse/FieldSceneTreeHouse");
  gfx::Camera& camera = field->At<gfx::Camera>("Camera");
  TreeHouseStage stage{state, *field, camera};
  BareRooms rooms;
  TreeHouseVisit visit{state, social, screens, window, stage, camera, rooms};
};

TEST_F(VisitFaults, ARefusedNextVisitKeepsTheShownRoomAndItsOwner) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({.room_name = "<color=red>紅屋</color>", .user_name = "<b>朋友</b>"}));
  EXPECT_EQ(Shown().friendId, 201);
  // Their texts show as typed: no tag of theirs acts.
  EXPECT_EQ(TextAt(screens.VisitRoot(), "otherUser_HouseInfo/BaseImage/Name/Txt"),
            ui::EscapeMarkup("<color=red>紅屋</color>"));
  EXPECT_EQ(ui::StripMarkup(TextAt(screens.VisitRoot(), "OtherUserName/Name")), "<b>朋友</b>");

  server.Answer<MasterRoomVisitCmd>({.error_type = 1});
  Tap(screens.VisitRoot().At("LeftBtn/Btn_Next"));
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
  ASSERT_EQ(server.Requests<MasterRoomSendStampCmd>().size(), 2U);
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().back().stamp_id, 2);
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().back().root, ToInt(Tab::FOLLOW));
  // One stamp a room: the marks keep further touches away.
  visit.OnClickStamp(3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.Requests<MasterRoomSendStampCmd>().size(), 2U);
}

TEST_F(VisitFaults, ANameTakenOnceReadsAsRefusedWhenALaterSendFails) {
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  server.Answer<MasterRoomPublicSettingCmd>({.result_room_name = 1, .result_comment = 1});
  house.RequestActionUpdatePublicInfo("樹屋", "你好", TreeHousePublicInfo::PublicType::PUBLIC);
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(house.PublicNameUpdateSuccess);
  server.Refuse<MasterRoomPublicSettingCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  house.RequestActionUpdatePublicInfo("新樹屋", "你好", TreeHousePublicInfo::PublicType::PUBLIC);
  ASSERT_TRUE(RunUntil([this] { return shell.window.has_value(); }));
  shell.Press(0);
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  EXPECT_FALSE(house.PublicNameUpdateSuccess);
  EXPECT_FALSE(house.PublicCommentUpdateSuccess);
}

}  // namespace
