// The menu bar's marks without a number at their edges: the gacha button's NEW, hidden while every gacha on offer has
// been seen, shown from one unseen to all of them, as the gacha list and the flags of the gachas seen answer them; and
// the tree house's mark of a charge come due, hidden while the home's check counts it down, shown at none left; and the
// picnic's badge of its energy run out, hidden while it runs down; and the header's tag of a limited offer, to its end.
#include "core/time/time_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/mst/mst_gacha.h"
#include "data/new_flg_category.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/gacha.h"
#include "net/protocol/home.h"
#include "net/protocol/picnic.h"
#include "tests/support/data/gacha_rows.h"
#include "tests/support/ui/count_edges.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr int kGachas = 5;
constexpr int kHour = 3600;
// Ended yesterday, and never seen: it is on offer no more, so it marks nothing.
constexpr int kEndedGacha = kGachas + 1;
// Ends in an hour; seen but where a test says otherwise.
constexpr int kEndingGacha = kGachas + 2;

class MenuMarkEdgesTest : public ShellTest {
 protected:
  MenuMarkEdgesTest() {
    for (int id = 1; id <= kEndingGacha; ++id) {
      const std::int64_t end = id == kEndedGacha    ? TimeInDays(-1)
                               : id == kEndingGacha ? ServerTime(TimeManager::Now().AddHours(1))
                                                    : TimeInDays(30);
      AddRows<MstGachaData>({EveryDayGacha({.gachaId = id,
                                            .gachaCategory = 1,
                                            .gachaName = "流星雨招待",
                                            .gachaGroupId = id * 10,
                                            .endDatetime = end})});
      AddRows<MstGachaTypeData>({{.gachaId = id, .gachaType = 1, .lotTime = 1, .useItemId = 30100}});
    }
    BuildTables();
    DataManager::DmPicnic().MenuBadgeData = MakeShared<DataManagerPicnic::MenuBadge>();
    world.On(FramePhase::kInput).Add(&menu, [this] { menu.UpdateMenu(true); });
  }

  // The flags say that every gacha on offer has been seen but the first `unseen` (and the one that ends in an hour,
  // unless `endingSeen` is false), and the list answers them all; then the home's bar is set up, which opens it.
  void Offer(int unseen, bool endingSeen = true) {
    std::vector<Protocol::NewFlg> seen;
    for (int id = 1; id <= kGachas; ++id) {
      seen.push_back(
          {.any_id = id, .category = ToInt(NewFlgCategory::GACHANEWINFO), .new_mgmt_flg = id > unseen ? id : 0});
    }
    seen.push_back({.any_id = kEndingGacha,
                    .category = ToInt(NewFlgCategory::GACHANEWINFO),
                    .new_mgmt_flg = endingSeen ? kEndingGacha : 0});
    DataManager::DmGameStatus().UpdateUserFlagByServer(seen);
    ORVFW::HttpRequest::Protocol::GachaResponse list;
    for (int id = 1; id <= kEndingGacha; ++id) list.gachas.push_back({.gacha_id = id, .gacha_type = 1});
    server.Answer<GachaCmd>(list);
    DataManager::DmGacha().RequestGetGachaList();
    ASSERT_TRUE(Answered());
    menu.SetupMenuByHome(nullptr);
    RunFrames(15);
    ASSERT_TRUE(bar.At("FooterMenu/Btn_03"_path).IsActiveInHierarchy()) << "the bar is open";
  }

  // Runs the clock on to an hour less a second, one second and none left of what `left()` counts down from an hour,
  // and checks that the mark at `mark` comes at none and not before.
  template <class Left>
  void ExpectMarkAtNoneLeft(std::string_view mark, Left left) {
    for (const auto& [seconds, shown] : {std::pair{kHour - 1, false}, {1, false}, {0, true}}) {
      clock.Advance(TimeSpan::FromSeconds(left() - seconds));
      RunFrames(2);
      EXPECT_EQ(bar.At(EnginePath(mark)).IsActiveInHierarchy(), shown) << mark << " with " << seconds << " s left";
    }
  }

  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  Node& bar = menu.GetNode();
};

TEST_F(MenuMarkEdgesTest, TheGachasNewMarkShowsFromOneUnseenGachaToAll) {
  ExpectMarkEdges(
      "the gachas not seen", kGachas, [&](int unseen) { Offer(unseen); },
      [&] { return bar.At("FooterMenu/Btn_03/BaseImage/Cmn_Mark_New"_path).IsActiveInHierarchy(); });
}

// A gacha not seen marks NEW to the second of its end, and not a second after.
TEST_F(MenuMarkEdgesTest, AnUnseenGachasNewMarkLastsToTheSecondOfItsEnd) {
  Offer(0, false);
  const auto shown = [&] { return bar.At("FooterMenu/Btn_03/BaseImage/Cmn_Mark_New"_path).IsActiveInHierarchy(); };
  EXPECT_TRUE(shown()) << "an hour before its end";
  clock.Advance(TimeSpan::FromHours(1));
  RunFrames(1);
  EXPECT_TRUE(shown()) << "at its end";
  clock.Advance(TimeSpan::FromSeconds(1));
  RunFrames(1);
  EXPECT_FALSE(shown()) << "a second after its end";
}

// The machine's next battery is due in an hour by the home's check; the house has been visited before. Its mark on the
// bar, open on a screen away from the home, comes when the count reaches none, and not a second before.
TEST_F(MenuMarkEdgesTest, TheTreeHousesMarkComesWhenTheChargeHasCountedDownToNone) {
  constexpr int kTreeHouseFirstFlag = 14;
  constexpr int kTreeHouseVisited = 2;
  DataManager::DmGameStatus().UpdateUserFlagByServer(
      {{.any_id = kTreeHouseFirstFlag, .category = ToInt(NewFlgCategory::COMMON), .new_mgmt_flg = kTreeHouseVisited}});
  server.AlwaysAnswer<GachaCmd>();
  server.Answer<HomeCheckCmd>({.master_room_machine_nextsecond = kHour});
  DataManager::DmHome().RequestCheckHome();
  ASSERT_TRUE(Answered());
  menu.SetupMenu(true, "商店");
  RunFrames(15);
  Tap(bar.At("Header/Btn_Menu"_path), 30);
  ASSERT_TRUE(bar.At("HomeMenu/Btn_09"_path).IsActiveInHierarchy()) << "the bar is open, away from the home";
  ExpectMarkAtNoneLeft("HomeMenu/Btn_09/BaseImage/Badges/Cmn_Badge",
                       [] { return DataManager::DmHome().GetHomeCheckResult()->GetTreeHouseChargeTime(); });
}

// A friend is placed at the picnic, whose energy runs down by the second from an hour; the picnic is open. Its badge on
// the bar comes when the energy has run out, and not a second before.
TEST_F(MenuMarkEdgesTest, ThePicnicsBadgeComesWhenItsEnergyHasRunOut) {
  constexpr int kPicnicFlag = 4;
  DataManager::DmGameStatus().UpdateUserFlagByServer(
      {{.any_id = kPicnicFlag,
        .category = ToInt(NewFlgCategory::RELEASEMODE),
        .new_mgmt_flg = ToInt(UserFlagData::ReleaseMode::LockStatus::Released)}});
  server.AlwaysAnswer<GachaCmd>();
  server.Answer<PicnicGetUserDataCmd>({.picnicdata = {.charalist = {{.chara_id = 1}}, .energy = kHour}});
  DataManager::DmPicnic().MenuBadgeData = nullptr;
  DataManager::DmPicnic().RequestGetMenuBadgeData();
  ASSERT_TRUE(Answered());
  menu.SetupMenuByHome(nullptr);
  RunFrames(15);
  ASSERT_TRUE(bar.At("FooterMenu/Btn_06"_path).IsActiveInHierarchy()) << "the bar is open";
  ExpectMarkAtNoneLeft("FooterMenu/Btn_06/BaseImage/Cmn_Badge",
                       [] { return DataManager::DmPicnic().MenuBadgeData->EnergyAt(TimeManager::Now()); });
}

// The header's 「限時販售中！」 tag lasts while a limited offer does, to the second of its end, as the offers that the
// purchase list and the quests cleared give it: none, an hour before the end, at its end and a second after.
TEST_F(MenuMarkEdgesTest, TheLimitedOffersTagLastsToTheSecondOfItsEnd) {
  server.AlwaysAnswer<GachaCmd>();
  menu.SetupMenu(true, "商店");
  RunFrames(2);
  const auto shown = [&] { return bar.At("Header/InfoAll/popup_Limited"_path).IsActiveInHierarchy(); };
  EXPECT_FALSE(shown()) << "no limited offer";
  const DateTime end = TimeManager::Now().AddHours(1);
  DataManager::DmPurchase().BadgeDispLimitedTime = end;
  const struct {
    TimeSpan beforeEnd;
    bool shown;
  } edges[] = {{TimeSpan::FromHours(1), true}, {TimeSpan(), true}, {TimeSpan::FromSeconds(-1), false}};
  for (const auto& [beforeEnd, edgeShown] : edges) {
    clock.Advance(end - beforeEnd - TimeManager::Now());
    RunFrames(1);
    EXPECT_EQ(shown(), edgeShown) << (end - TimeManager::Now()).TotalSeconds() << " s before the end";
  }
}

}  // namespace
