// The battle's input over the real HUD: its touch areas and buttons reach the queries by taps.
#include "battle/flow/command/hud_input.h"

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/battle_hud.h"
#include "engine/base/random.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace battle {
namespace {

class HudInput : public ShellTest {
 protected:
  HudInput() {
    state.battle = std::make_unique<Battle>(random, state.view);
    hud.emplace(state, setup, director);
    hud->OnEnableScene();
    state.machine.Enter(STEP::CommandSelect);
    input.SetWidgets(InputWidgetsOf(*hud));
    RunFrames();
  }

  SeededRandom random{3};
  BattleSceneState state;
  BattleSetup setup;
  BattleCamera director{state};
  std::optional<BattleHud> hud;
  BattleInput input{state};
};

TEST_F(HudInput, EverySlotHasItsCardArtsAndWaitingSkillTouches) {
  const BattleInput::Widgets& widgets = input.GetWidgets();
  EXPECT_EQ(widgets.TouchChara.size(), 5U);
  EXPECT_EQ(widgets.TouchArts.size(), 5U);
  EXPECT_EQ(widgets.TouchWait.size(), 5U);
  for (const std::vector<Ref<Node>>* touches : {&widgets.TouchChara, &widgets.TouchArts, &widgets.TouchWait}) {
    EXPECT_TRUE(std::ranges::all_of(*touches, [](const Ref<Node>& touch) { return static_cast<bool>(touch); }));
  }
  EXPECT_TRUE(widgets.TouchActGage && widgets.BtnPlayerSkill && widgets.BtnMenu && widgets.btnRetire);
}

// A member's order card stands above its slot: a tap on the card, as on the slot below it, chooses it.
TEST_F(HudInput, ATapOnAMembersOrderCardTouchesItsSlot) {
  for (int k = 0; k < 3; ++k) {
    hud->DispGui();
    RunFrames();
  }
  const std::vector<Ref<Node>>& slots = input.GetWidgets().TouchChara;
  // The deck as a turn's selection shows it.
  for (Ref<Node> node = slots.front(); node; node = node->Parent()) node->SetActive(true);
  for (const Ref<Node>& touch : slots) touch->Parent()->SetActive(true);
  RunFrames();
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    SCOPED_TRACE(slot);
    Node& card = slots.at(slot)->Parent()->At("Card/OrderCard"_path);
    const Rect place = ui::ScreenRect(card);
    const Rect below = ui::ScreenRect(*slots.at(slot)->Parent());
    ASSERT_FALSE(below.Contains(place.Center()));
    for (const Vec2& point : {place.Center(), below.Center()}) {
      platform::Input::Current().PressTouch(point);
      RunFrames();
      platform::Input::Current().ReleaseTouch(point);
      RunFrames();
      EXPECT_EQ(state.currentTouch, slots.at(slot)) << point.x << " " << point.y;
      state.ClearTouch();
    }
  }
}

TEST_F(HudInput, TheMenuButtonOpensTheMenu) {
  // The first refreshes in play bring the command bar in.
  for (int k = 0; k < 3; ++k) {
    hud->DispGui();
    RunFrames();
  }
  Node& menu = input.GetWidgets().BtnMenu->GetNode();
  ASSERT_TRUE(menu.IsActiveInHierarchy());
  Tap(menu);
  EXPECT_EQ(state.menuStep, MenuStep::Open);
}

TEST_F(HudInput, AHeldTouchOnTheLockedAutoButtonShowsWhyUntilItLetsGo) {
  state.b().autoOrder = -1;
  hud->ShowSwitches(setup);
  const auto refresh = [this](int frames) {
    for (int k = 0; k < frames; ++k) {
      hud->DispGui();
      RunFrames();
    }
  };
  refresh(3);
  Node& lock = *hud->guiData().bar.BtnAutoLock;
  ASSERT_TRUE(lock.IsActiveInHierarchy());
  const Vec2 point = ui::ScreenRect(lock).Center();
  platform::Input::Current().PressTouch(point);
  refresh(60);
  Node& notice = hud->guiData().bar.AnimAutoInfo->GetNode();
  EXPECT_TRUE(notice.IsActiveInHierarchy());
  EXPECT_EQ(hud->guiData().bar.AnimAutoInfoTxt->Text(), "不可自動");
  // Let go, the notice plays its way out and hides.
  platform::Input::Current().ReleaseTouch(point);
  refresh(60);
  EXPECT_FALSE(notice.IsActiveInHierarchy());
  EXPECT_EQ(state.autoInfo, 0);
}

}  // namespace
}  // namespace battle
