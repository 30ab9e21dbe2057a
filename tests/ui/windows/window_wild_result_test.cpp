// The wild release's result window as the shop's preview of one slot, over the sample world's veteran.
#include "ui/windows/chara/window_wild_result.h"

#include "data/chara/chara_dynamic_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "tests/support/ui/icon_test.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

constexpr int kKaede = 1;  // ★3, Lv.40, at her third stage of wild release.

class WindowWildResultTest : public IconTest {};

TEST_F(WindowWildResultTest, TheShopsPreviewShowsHerWithTheSlotFilled) {
  const Shared<CharaPackData> kaede = DataManager::DmChara().GetUserCharaData(kKaede);
  ASSERT_TRUE(kaede);
  // This is a reference into her live data, not a copy, so the slot check at the end would see a
  // change made while the window was open.
  const CharaDynamicData& dd = *kaede->dynamicData;
  WindowWildResult& window = CanvasManager::HdlShopWildReleaseWindow();
  window.OpenPreview(kaede, 0);
  ASSERT_TRUE(RunUntil([&] { return window.Window().FinishedOpen(); }, 120));
  // Her present values are worked out here, so only the gain is a fixed number in the checks
  // below.
  const PrjUtil::ParamPreset now = PrjUtil::CalcParamByChara(dd, dd.level, dd.rank);
  const WindowWildResult::GUI& gui = window.Gui();
  EXPECT_EQ(TextAt(window.GetNode(), "Base/Window/Title/Text"), "強化後數值");
  // It closes by its close mark alone.
  EXPECT_TRUE(window.Window().m_BtnCloseObj->IsActiveInHierarchy());
  for (const Ref<CguiButtonCtrl>& button : window.Window().m_BtnChoiceObj) {
    EXPECT_FALSE(button->GetNode().IsActiveInHierarchy()) << button->GetNode().Name();
  }
  EXPECT_EQ(gui.Txt_Num->GetNode().Require<ui::Label>().Text(), "2/4");
  // Index 1 is HP and index 2 attack, the places they hold in WildParamValues, where index 0 is
  // the total. The slot adds 216 HP; attack gains nothing and still shows its "(+0)".
  EXPECT_EQ(gui.ParamAll.at(1)->GetNode().Require<ui::Label>().Text(),
            fmt::format("{}(+216)", AmountText(now.hp + 216)));
  EXPECT_EQ(gui.ParamAll.at(2)->GetNode().Require<ui::Label>().Text(), fmt::format("{}(+0)", AmountText(now.atk)));
  // Only a preview: her slot stays open.
  EXPECT_FALSE(dd.promoteFlag.at(0));
}

TEST(WindowWildResultLines, TheEightValuesComeInTheWindowsOrder) {
  // The inputs differ so that a swap shows: beat (4) comes before action (2) and try (3). The
  // expected total is built from HP, attack and defence alone, so avoid and the ratios must not
  // alter it.
  EXPECT_EQ(
      WildParamValues({.hp = 100,
                       .atk = 10,
                       .def = 5,
                       .avoid = 15,
                       .actionDamageRatio = 2,
                       .tryDamageRatio = 3,
                       .beatDamageRatio = 4}),
      (std::vector<int>{PrjUtil::ParamPreset{.hp = 100, .atk = 10, .def = 5}.totalParam(), 100, 10, 5, 15, 4, 2, 3}));
  EXPECT_EQ(TenthsText(5), "0.5");
  // Whole-number division gives -3 / 10 = 0, which loses the sign, so a value between -1 and 0
  // needs its own check.
  EXPECT_EQ(TenthsText(-3), "-0.3");
}

}  // namespace
