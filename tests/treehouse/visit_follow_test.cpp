// Following a visited room's owner against a scripted server: the visit's record is asked for again for her, from no
// tab, and the follow button and the follow list follow what it answers, whether the follow landed or not.
#include <gmock/gmock.h>

#include "engine/scene/engine_path.h"
#include "net/protocol/helper.h"
#include "tests/treehouse/visit_fixture.h"

namespace {

using namespace treehouse;
using Tab = TreeHouseSocialTabType;
using VisitFollow = VisitFixture;

TEST_F(VisitFollow, TheFollowAsksForTheRecordAgainAndTheButtonAndListFollowIt) {
  // Whether the server has her followed after the application: the button is spent only when it says so.
  for (const bool followed : {true, false}) {
    SCOPED_TRACE(followed);
    ASSERT_NO_FATAL_FAILURE(FetchFollowList());
    ASSERT_NO_FATAL_FAILURE(VisitFirstRow({.room_name = "紅屋"}));
    const CguiButtonCtrl& button = screens.Button(Screen::kVisit, ButtonField::btnFollow);
    ASSERT_TRUE(button.ActEnable());
    const std::size_t visits = server.Requests<MasterRoomVisitCmd>().size();
    const std::size_t lists = server.Requests<MasterRoomGetDataCmd>().size();

    server.Answer<HelperSearchCmd>({.helper = Share(Protocol::Helper{.friend_id = 201})});
    server.Answer<MasterRoomVisitCmd>({.follow_flg = followed ? 1 : 0, .room_name = "紅屋"});
    server.Answer<MasterRoomGetDataCmd>({});
    Tap(screens.VisitRoot().At("RightBtn/Btn_Follow"_path));
    ASSERT_TRUE(Settle());

    const auto sent = server.Requests<MasterRoomVisitCmd>();
    ASSERT_EQ(sent.size(), visits + 1);
    EXPECT_EQ(sent.back().friend_id, 201);
    EXPECT_EQ(sent.back().root, ToInt(Tab::INVALID));
    EXPECT_EQ(Shown().friendId, 201);
    EXPECT_EQ(Shown().isFinishFollow, followed);
    EXPECT_EQ(button.ActEnable(), !followed);
    ASSERT_EQ(server.Requests<MasterRoomGetDataCmd>().size(), lists + 1) << "the follow list, asked for again";
    EXPECT_TRUE(server.Requests<MasterRoomGetDataCmd>().back().get_follow_flg);
    visit.OnClickEndVisit();
    ASSERT_TRUE(Settle());
  }
}

// A refused refresh leaves the room's record, which its follow button and stamps address, as it was.
TEST_F(VisitFollow, ARefusedRefreshKeepsTheShownRecord) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({.room_name = "紅屋"}));
  server.Answer<HelperSearchCmd>({.helper = Share(Protocol::Helper{.friend_id = 201})});
  server.Answer<MasterRoomVisitCmd>({.error_type = 1});
  server.Answer<MasterRoomGetDataCmd>({});
  Tap(screens.VisitRoot().At("RightBtn/Btn_Follow"_path));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown().friendId, 201);
  EXPECT_EQ(Shown().roomName, "紅屋");
  EXPECT_TRUE(screens.Button(Screen::kVisit, ButtonField::btnFollow).ActEnable());
}

}  // namespace
