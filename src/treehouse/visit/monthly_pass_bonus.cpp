/*
 * Looks up the monthly pass in force, derives the bonus text from it and writes both to the shared
 * state and the character slots, on entry and again when Update sees another day.
 */
#include "treehouse/visit/monthly_pass_bonus.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace treehouse {

namespace {

constexpr int kPercent = 100;
constexpr int kTenth = 10;

}  // namespace

std::string KizunaRatioText(int ratio) {
  std::string text = std::to_string(ratio / kPercent);
  const int fraction = ratio % kPercent;
  if (fraction > 0) {
    // The tenths digit is written even when zero: 1205 leaves 5, so "0" and then "5" follow the
    // point. For 1250 the fraction is 50, and its last zero is dropped.
    text += "." + std::to_string(fraction / kTenth);
    if (fraction % kTenth > 0) text += std::to_string(fraction % kTenth);
  }
  return text;
}

MonthlyPassBonus::MonthlyPassBonus(TreeHouseState& state, TreeHouseScreens& screens)
    : state_(state), screens_(screens) {}

bool MonthlyPassBonus::Update() {
  if (TimeManager::Now().Day() != monthlyDay_) SetMonthlyPackInfo();
  return true;
}

void MonthlyPassBonus::SetMonthlyPackInfo() {
  const DateTime now = TimeManager::Now();
  // Taken from the same moment as the pass lookup, so midnight cannot fall between them.
  monthlyDay_ = now.Day();
  const Shared<const PurchaseMonthlypackData> pass = DataManager::DmMonthlyPack().PackInForce(now);
  state_.monthlyPass = static_cast<bool>(pass);
  state_.kizunaRatio =
      KizunaRatioText(DataManager::DmTreeHouse().KizunaBonusData.GetKizunaBonusRatio(state_.monthlyPass));
  for (const CharaSlotView& slot : screens_.MainView().charaSlots) {
    slot.Campaign_Pass->SetActive(state_.monthlyPass);
    slot.Num_Pt->ReplaceTextByDefault("Param01", state_.kizunaRatio);
  }
}

}  // namespace treehouse
