// The menu bar's marks without a number at their edges: the gacha button's NEW, hidden while every gacha on offer has
// been seen, shown from one unseen to all of them, as the gacha list and the flags of the gachas seen answer them.
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/mst/mst_gacha.h"
#include "data/new_flg_category.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/scene/engine_path.h"
#include "net/protocol/gacha.h"
#include "tests/support/ui/count_edges.h"
#include "tests/support/ui/shell_test.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr int kGachas = 5;
// Ended yesterday, and never seen: it is on offer no more, so it marks nothing.
constexpr int kEndedGacha = kGachas + 1;

class MenuMarkEdgesTest : public ShellTest {
 protected:
  MenuMarkEdgesTest() {
    for (int id = 1; id <= kEndedGacha; ++id) {
      AddRows<MstGachaData>({{.gachaId = id,
                              .gachaCategory = 1,
                              .gachaName = "流星雨招待",
                              .gachaGroupId = id * 10,
                              .endDatetime = TimeInDays(id == kEndedGacha ? -1 : 30),
                              .mondayFlg = 1,
                              .tuesdayFlg = 1,
                              .wednesdayFlg = 1,
                              .thursdayFlg = 1,
                              .fridayFlg = 1,
                              .saturdayFlg = 1,
                              .sundayFlg = 1}});
      AddRows<MstGachaTypeData>({{.gachaId = id, .gachaType = 1, .lotTime = 1, .useItemId = 30100}});
    }
    BuildTables();
    DataManager::DmPicnic().MenuBadgeData = MakeShared<DataManagerPicnic::MenuBadge>();
    world.On(FramePhase::kInput).Add(&menu, [this] { menu.UpdateMenu(true); });
  }

  // The flags say that every gacha on offer has been seen but the first `unseen`, and the list answers them all; then
  // the home's bar is set up, which opens it.
  void Offer(int unseen) {
    std::vector<Protocol::NewFlg> seen;
    for (int id = 1; id <= kGachas; ++id) {
      seen.push_back(
          {.any_id = id, .category = ToInt(NewFlgCategory::GACHANEWINFO), .new_mgmt_flg = id > unseen ? id : 0});
    }
    DataManager::DmGameStatus().UpdateUserFlagByServer(seen);
    ORVFW::HttpRequest::Protocol::GachaResponse list;
    for (int id = 1; id <= kEndedGacha; ++id) list.gachas.push_back({.gacha_id = id, .gacha_type = 1});
    server.Answer<GachaCmd>(list);
    DataManager::DmGacha().RequestGetGachaList();
    ASSERT_TRUE(Answered());
    menu.SetupMenuByHome(nullptr);
    RunFrames(15);
    ASSERT_TRUE(bar.At("FooterMenu/Btn_03"_path).IsActiveInHierarchy()) << "the bar is open";
  }

  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  Node& bar = menu.GetNode();
};

TEST_F(MenuMarkEdgesTest, TheGachasNewMarkShowsFromOneUnseenGachaToAll) {
  ExpectMarkEdges(
      "the gachas not seen", kGachas, [&](int unseen) { Offer(unseen); },
      [&] { return bar.At("FooterMenu/Btn_03/BaseImage/Cmn_Mark_New"_path).IsActiveInHierarchy(); });
}

}  // namespace
