// The growth screen's counts at their edges, none, one and the most, over the sample world's veteran: each item slot's
// badge of the units chosen.
#include "tests/support/ui/count_edges.h"

#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "chara/grow/sel_chara_grow_level.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/scene/engine_path.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/icon_item_ctrl.h"

namespace {

constexpr int kKaede = 1;
constexpr int kAppleDango = 13011;

class NoHost final : public CharaEditHost {
 public:
  void RequestTop() override {}
  SceneName OnReturnSceneName(int /*currentSubMode*/) override { return SceneName::None; }
  void RequestScene(SceneName /*name*/, Shared<SceneArgs> /*args*/) override {}
};

class GrowthCountEdgesTest : public IconTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    SeenTheGrowthTabsTips();
    screen_.Init(*panel, host_);
    auto args = MakeShared<SceneCharaEditArgs>();
    args->growCharaId = kKaede;
    screen_.Enter({.args = args, .atOnce = true});
    RunFrames(40);
  }
  void TearDown() override { screen_.Disable(); }

  SelCharaGrowCtrl& Ctrl() const { return screen_.Ctrl(); }
  SelCharaGrowLevel& Level() const {
    return dynamic_cast<SelCharaGrowLevel&>(Ctrl().Tab(SelCharaGrowCtrl::TabType::LevelUp));
  }
  // The slot of the level tab that shows the item: the set around its icon.
  Node& SlotOf(int itemId) const {
    for (const Ref<IconItemCtrl>& icon : Level().Tab().ScrollView->GetNode().GetAllInChildren<IconItemCtrl>()) {
      if (icon->itemStaticBase && icon->itemStaticBase->GetId() == itemId)
        return *icon->GetNode().RawParent()->RawParent();
    }
    ADD_FAILURE() << "no slot shows item " << itemId;
    return Level().Tab().ScrollView->GetNode();
  }
  // Taps the item's icon as often, after clearing the choice with the tab's clear button.
  void Choose(int itemId, int units) {
    Tap(Ctrl().GuiData()->charaGrowMain.cmn.ButtonL->GetNode());
    for (int unit = 0; unit < units; ++unit) Tap(SlotOf(itemId).At("Icon_Item"_path));
    RunFrames(2);
  }
  int Chosen(int itemId) const { return static_cast<int>(std::ranges::count(Level().SelectLvUpItemIdList(), itemId)); }

  NoHost host_;
  CharaGrowScreen screen_;
};

// Each tap chooses one unit more, until the cap or what she holds or can pay stops it: the most.
TEST_F(GrowthCountEdgesTest, TheLevelTabsChosenCountShowsNoneOneAndTheMost) {
  Choose(kAppleDango, 0);
  int most = 0;
  for (; most < 200; ++most) {
    Tap(SlotOf(kAppleDango).At("Icon_Item"_path));
    if (Chosen(kAppleDango) == most) break;
  }
  ExpectCountEdges(
      "the chosen apple dango", most,
      [&](int count) {
        Choose(kAppleDango, count);
        ASSERT_EQ(Chosen(kAppleDango), count);
      },
      [&] {
        Node& slot = SlotOf(kAppleDango);
        return BadgeAt(slot.At("Count"_path), slot.At<ui::Label>("Count/Num_Count"_path));
      });
}

// The count window of an item, opened by a long press on its icon: the icon in the window shows the units on the
// slider, from none to the most that the slider offers.
TEST_F(GrowthCountEdgesTest, TheCountWindowsIconShowsTheUnitsOnTheSliderFromNoneToTheMost) {
  Choose(kAppleDango, 0);
  const SelCharaGrowLevel::WindowItemUse& window = Level().ItemUseWindow();
  Press(SlotOf(kAppleDango).At("Icon_Item"_path), 60);
  Release();
  ASSERT_TRUE(RunUntil([&] { return window.owCtrl->FinishedOpen(); }, 60));
  ExpectCountEdges(
      "the units on the slider", FloorToInt(window.SliderBar->Max()),
      [&](int count) {
        window.SliderBar->SetValue(static_cast<float>(count));
        RunFrames(2);
      },
      [&] {
        Node& slot = window.Icon_Item->At("icon"_path);
        return BadgeAt(slot.At("Count"_path), slot.At<ui::Label>("Count/Num_Count"_path));
      });
}

// The badge on the growth's present button counts her growth achievements done and not received: each of her missions
// reported done or under way, as the mission list answers them, and the screen set up again as a received reward sets
// it up.
TEST_F(GrowthCountEdgesTest, ThePresentButtonsBadgeCountsHerAchievementsFromNoneToAll) {
  DataManagerCharaMission& missions = DataManager::DmChMission();
  const auto& listed = missions.GetStaticCharaMissionData(kKaede)->MissionList;
  ExpectCountEdges(
      "her growth achievements to receive", Count(listed),
      [&](int count) {
        std::vector<Protocol::Mission> answer;
        for (int index = 0; index < Count(listed); ++index) {
          const auto& mission = *listed.at(index);
          answer.push_back({.mission_id = mission.MissionId,
                            .mission_status = index < count ? mission.Denominator : mission.Denominator - 1});
        }
        missions.UpdateUserDataByServer(answer);
        Ctrl().CharaGrowSetup(kKaede, false);
        RunFrames(2);
      },
      [&] {
        const Ref<CguiTextCtrl>& number = Ctrl().GuiData()->charaGrowMain.Txt_Present_Num;
        return BadgeAt(*number->GetNode().Parent()->Parent(), number->GetLabel());
      });
}

// The photo pocket tab's yellow mark: with a pocket still closed she holds the pocket items of the next step, with
// every pocket open one at least; hidden one item short of that, shown from it to many more, as her items are answered
// and the screen is set up again as a growth sets it up.
TEST_F(GrowthCountEdgesTest, ThePocketTabsMarkShowsFromTheItemsItNeedsOn) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  const int item = kaede->staticData->baseData.ppItemId;
  const bool allOpen = std::ranges::all_of(kaede->dynamicData->PhotoPocket(), &CharaDynamicData::PPParam::Flag);
  const auto next = kaede->GetNextItemByReleasePhotoFrame();
  ASSERT_TRUE(allOpen || next);
  const int need = allOpen ? 1 : next->item.num;
  ASSERT_GE(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num, allOpen ? 0 : next->needGold);
  const struct {
    int owned;
    bool shown;
  } edges[] = {{0, false}, {need - 1, false}, {need, true}, {need + 99, true}};
  for (const auto& [owned, shown] : edges) {
    DataManager::UpdateUserAssetByAssets({.update_item_list = {{{item, owned}}}});
    Ctrl().CharaGrowSetup(kKaede, false);
    RunFrames(2);
    EXPECT_EQ(Ctrl().GuiData()->charaGrowMain.cmn.TabGuiList.at(4).YellowBadge->IsActiveInHierarchy(), shown)
        << owned << " pocket items, " << need << " needed";
  }
}

}  // namespace
