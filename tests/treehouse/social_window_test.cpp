// The social window: one fetch a stay, the tab and row it keeps, the rows' buttons, and the public settings.
#include "engine/base/waits.h"
#include "engine/scene/engine_path.h"
#include "tests/treehouse/visit_fixture.h"

namespace {

using namespace treehouse;
using Tab = TreeHouseSocialTabType;
using SocialWindow = VisitFixture;

// A sequence that runs until it is dropped.
Routine Forever() {
  // The condition is false on each check, so the sequence cannot finish by itself and has to be
  // dropped, as flows.Clear does.
  co_await Until([] { return false; });
}

TEST_F(SocialWindow, TheFirstOpeningOfAStayFetchesTheListsAndLaterOnesKeepTheTab) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  const auto sent = server.Requests<MasterRoomGetDataCmd>();
  ASSERT_EQ(sent.size(), 1U);
  // One request asks for the five kinds of social data at once and leaves the furniture out, which
  // is why the tab change below needs no second fetch.
  EXPECT_EQ(std::tuple(sent[0].get_follow_flg, sent[0].get_passing_flg, sent[0].get_ranking_flg,
                       sent[0].get_stamp_log_flg, sent[0].get_public_info_flg, sent[0].get_furniture_flg),
            std::tuple(1, 1, 1, 1, 1, 0));
  EXPECT_EQ(social.socialTabTyp, Tab::FOLLOW);
  // The ranking: place 150 shows in the last group, with its number.
  Tap(WindowNode().At("Tab_All/TabGroup/Tab03"_path));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(social.socialTabTyp, Tab::RANKING);
  // Rows are found by their place in the list, not by rank: row 0 holds place 150 and row 1 the
  // first place.
  Node& ranked = WindowNode().At("Tab_All/Rank/ScrollView/Viewport/Content/0"_path);
  EXPECT_TRUE(ranked.At("Num_Rank/Rank_101_200"_path).IsActive());
  EXPECT_FALSE(ranked.At("Num_Rank/Rank_1"_path).IsActive());
  EXPECT_EQ(TextAt(ranked, "Num_Rank/Rank_101_200/Num"), "150");
  // The first place has a mark of its own.
  Node& first = WindowNode().At("Tab_All/Rank/ScrollView/Viewport/Content/1"_path);
  EXPECT_TRUE(first.At("Num_Rank/Rank_1"_path).IsActive());
  EXPECT_FALSE(first.At("Num_Rank/Rank_101_200"_path).IsActive());
  // Closed and opened again: nothing is fetched, the ranking stays.
  Tap(WindowNode().At("BtnClose"_path));
  ASSERT_TRUE(Settle());
  flows.Run(window.SocialOpen());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(window.FinishedOpen());
  EXPECT_EQ(server.Requests<MasterRoomGetDataCmd>().size(), 1U);
  EXPECT_EQ(social.socialTabTyp, Tab::RANKING);
  // A new stay fetches again, and starts on the followed.
  window.OnEnableScene();
  // The emptied socialInfo is checked in place of a second request, since the window is not opened
  // again here.
  EXPECT_FALSE(social.socialInfo);
}

TEST_F(SocialWindow, TabsWaitWhileASequenceRuns) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  flows.Run(Forever());
  Tap(WindowNode().At("Tab_All/TabGroup/Tab02"_path));
  EXPECT_EQ(social.socialTabTyp, Tab::FOLLOW);
  // Clear ends the running sequence, after which the same tap goes through.
  flows.Clear();
  Tap(WindowNode().At("Tab_All/TabGroup/Tab02"_path));
  EXPECT_EQ(social.socialTabTyp, Tab::PASSING);
}

TEST_F(SocialWindow, InAVisitedRoomItsOwnersRowIsCoveredAndCannotBeVisited) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  // The visit goes to the player of row 0, so on reopening that row is the owner's, and row 1
  // serves as the comparison.
  ASSERT_NO_FATAL_FAILURE(VisitFirstRow({}));
  flows.Run(window.SocialOpen());
  ASSERT_TRUE(Settle());
  Node& owner = WindowNode().At("Tab_All/List/ScrollView/Viewport/Content/0"_path);
  Node& next = WindowNode().At("Tab_All/List/ScrollView/Viewport/Content/1"_path);
  EXPECT_TRUE(owner.At("Disable"_path).IsActive());
  EXPECT_FALSE(owner.At<CguiButtonCtrl>("BaseImage/Img_Line/Btn_Mission"_path).ActEnable());
  EXPECT_FALSE(next.At("Disable"_path).IsActive());
  EXPECT_TRUE(next.At<CguiButtonCtrl>("BaseImage/Img_Line/Btn_Mission"_path).ActEnable());
  // The marks of the row that has the player's stamp; names as typed.
  Node& stamped = WindowNode().At("Tab_All/List/ScrollView/Viewport/Content/2"_path);
  EXPECT_TRUE(stamped.At("BaseImage/StampSent"_path).IsActive());
  // Stripping markup leaves the tags in place, so the name is shown as typed and not in bold.
  EXPECT_EQ(ui::StripMarkup(TextAt(stamped, "BaseImage/Num_Rank/UserName")), "<b>朋友</b>");
}

TEST_F(SocialWindow, ThePublicTypeIsSentOnlyWhenItChanges) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  Tap(WindowNode().At("Tab_All/TabGroup/Tab05"_path));
  EXPECT_EQ(TextAt(WindowNode(), "Tab_All/OpenConf/OpenConf/Txt"), "公開中");
  Node& conf = screens.WindowPanel().At("Window_OpenConf/Base/Window"_path);
  // Opens the settings window, taps the toggle unless its name is empty, then the button: ButtonR
  // confirms and ButtonL cancels. A failed ASSERT in here leaves just the lambda, so the calls are
  // wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  const auto choose = [&](std::string_view toggle, std::string_view button) {
    Tap(WindowNode().At("Tab_All/OpenConf/OpenConf/Btn_Save"_path));
    // The window has to be fully open before its toggles are tapped, hence the wait.
    ASSERT_TRUE(RunUntil([&] {
      Step();
      return screens.WindowPanel().At<CguiOpenWindowCtrl>("Window_OpenConf"_path).FinishedOpen();
    }));
    if (!toggle.empty()) Tap(conf.At(EnginePath(toggle)));
    Tap(conf.At(EnginePath(button)));
    ASSERT_TRUE(Settle());
  };
  // The one that is on already, confirmed: nothing goes out.
  ASSERT_NO_FATAL_FAILURE(choose("Btn_FullOpen", "ButtonR"));
  EXPECT_TRUE(server.Requests<MasterRoomPublicSettingCmd>().empty());
  EXPECT_TRUE(window.FinishedOpen());
  // Followers only, cancelled: nothing either.
  ASSERT_NO_FATAL_FAILURE(choose("Btn_ForFollower", "ButtonL"));
  EXPECT_TRUE(server.Requests<MasterRoomPublicSettingCmd>().empty());
  // Followers only, confirmed: the name and comment go with it, and the panel tells the new type.
  server.Answer<MasterRoomPublicSettingCmd>({.result_room_name = 1, .result_comment = 1});
  // The answer is set up beforehand, because the request goes out inside this call.
  ASSERT_NO_FATAL_FAILURE(choose("Btn_ForFollower", "ButtonR"));
  const auto sent = server.Requests<MasterRoomPublicSettingCmd>();
  // The two earlier rounds sent nothing, so this is the first request of its kind.
  ASSERT_EQ(sent.size(), 1U);
  // The type changes to 1 while name and comment keep their values: the request carries the three
  // together.
  EXPECT_EQ(std::tuple(sent[0].public_info.room_name, sent[0].public_info.comment, sent[0].public_info.public_type),
            std::tuple(std::string("樹屋"), std::string("你好"), 1));
  EXPECT_EQ(TextAt(WindowNode(), "Tab_All/OpenConf/OpenConf/Txt"), "追隨者限定公開中");
}

}  // namespace

namespace {

using namespace treehouse;

TEST_F(VisitFixture, SearchingTheOwnIdAsksNobody) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  Tap(WindowNode().At("Tab_All/TabGroup/Tab06"_path));
  ASSERT_EQ(social.socialTabTyp, TreeHouseSocialTabType::SEARCH);
  EXPECT_EQ(TextAt(WindowNode(), "Tab_All/Search/MyID/Base/Txt_ID"), std::to_string(kOwnId));
  // The typed id equals kOwnId, and that is refused before a HelperSearchCmd goes out.
  WindowNode().At<ui::InputField>("Tab_All/Search/Search/InputField"_path).SetText(std::to_string(kOwnId));
  Tap(WindowNode().At("Tab_All/Search/Search/Btn_Mission"_path));
  // Settle is left until the message has been answered; here the message's own FinishedOpen is the
  // sign to go on.
  ASSERT_TRUE(RunUntil([this] {
    Step();
    return CanvasManager::HdlOpenWindowBasic().FinishedOpen();
  }));
  EXPECT_EQ(Message(), "無法拜訪自己");
  EXPECT_FALSE(window.FinishedOpen()) << "the social window gives way to the message";
  EXPECT_TRUE(server.Requests<HelperSearchCmd>().empty());
  // Closing the message brings the social window back.
  Choose("BtnClose");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(window.FinishedOpen());
}

TEST_F(VisitFixture, ARoomNameLosesItsBracketsWhenTypingEnds) {
  ASSERT_NO_FATAL_FAILURE(FetchFollowList());
  Tap(WindowNode().At("Tab_All/TabGroup/Tab05"_path));
  Tap(WindowNode().At("Tab_All/OpenConf/Name/Btn_Save"_path));
  Node& name = screens.WindowPanel().At("RoomeNameWindow/Base/Window"_path);
  ASSERT_TRUE(RunUntil([&] {
    Step();
    return screens.WindowPanel().At<CguiOpenWindowCtrl>("RoomeNameWindow"_path).FinishedOpen();
  }));
  EXPECT_EQ(name.At<ui::InputField>("InputField"_path).Text(), "樹屋");
  ui::InputField& input = name.At<ui::InputField>("InputField"_path);
  // The brackets are replaced as editing ends, so EndEditing has to follow SetText before the text
  // is read. Four brackets turn full-width; the letters and the slash stay.
  input.BeginEditing();
  input.SetText("<b>小屋</b>");
  input.EndEditing();
  EXPECT_EQ(input.Text(), "＜b＞小屋＜/b＞");
  // ButtonL cancels, so the new name is not sent.
  Tap(name.At("ButtonL"_path));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(window.FinishedOpen());
  EXPECT_TRUE(server.Requests<MasterRoomPublicSettingCmd>().empty());
}

}  // namespace
