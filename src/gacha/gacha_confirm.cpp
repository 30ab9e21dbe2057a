// From a press on a pull button to the start of the pull: the cost, the refusals, the confirmation and its answer; and
// the box reset and the purchases made from the screen.
#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "gacha/gacha_top_rules.h"
#include "gacha/sel_gacha_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

// These two texts tell the player why the screen is about to reload; OpenRefreshMessage shows
// them.
constexpr std::string_view kStaleStepText = "未發現更新檔\n進行資料更新";
constexpr std::string_view kPassEndedText = "月間通行證的期限已截止。\n進行資料更新";
// Index of the affirmative button in the confirmation, the shortfall window and the box question;
// any other index counts as a refusal.
constexpr int kConfirmButton = 1;

// An item without a static record gives an empty name, so the confirmation still opens.
std::string ItemName(int itemId) {
  const ItemData item = DataManager::DmItem().GetUserItemData(itemId);
  return item.staticData ? item.staticData->GetName() : "";
}

}  // namespace

// Works through the refusals in a fixed order: stale step chain, ended pass, unusable substitute,
// short box, roulette, and last the player's holdings. Nothing is spent here; the pull starts in
// OnChoiceOpenWindow once the player agrees.
void SelGachaCtrl::OpenExecuteGachaConfirmWindow(bool isLeftBtn, const Shared<GachaPackData>& gpd) {
  if (!gpd) return;
  // Assigning a fresh record also puts the step-up fields back to their defaults, so the next step
  // of an earlier pull cannot linger. The answer and the result's buttons read this record later.
  lastSelectGacha = {.id = gpd->gachaId, .isLeftBtn = isLeftBtn};
  const GachaStaticData& gacha = *gpd->staticData;
  if (gacha.typeDataList.empty()) return;
  // Past the daily reset the copied list may offer a step that no longer applies, so the list is
  // reloaded instead of asking about it.
  if (gacha::HasDailyStepReset(gacha) && ChkStepResetTimeIsOver(gacha.StepResetTime)) {
    routines_.Start(window_, OpenRefreshMessage(std::string(kStaleStepText)));
    return;
  }
  const int typeIndex = gacha::CostTypeIndex(*gpd, isLeftBtn);
  const GachaStaticTypeData& type = gacha.typeDataList.at(static_cast<std::size_t>(typeIndex));
  const DynamicGachaTypeData* user = gacha::DynamicTypeAt(*gpd, typeIndex);
  int itemId = type.useItemId;
  int cost = type.useItemNumber;
  // With a single cost type, the left button pays with the substitute item and the right one with
  // the usual item. With two types, the buttons choose between the types instead.
  if (gacha.typeDataList.size() == 1 && isLeftBtn) {
    const bool substitute = IsSubstituteEnable(type);
    // Condition 0 asks for no pass, so the end of a pass cannot matter to it.
    if (type.subItemUseCondition != 0 && ChkSwitchEnableSubstitute(type, substitute)) {
      routines_.Start(window_, OpenRefreshMessage(std::string(kPassEndedText)));
      return;
    }
    // Owning too few substitutes is not refused here; it falls through to the shortfall window
    // below.
    if (!IsMatchingSubItemUseCondition(type, true) || type.substituteItemId == 0) return;
    itemId = type.substituteItemId;
    cost = type.substituteItemNumber;
  } else {
    // Discounts touch only the usual cost, never the substitute's. A cost of 300 with a live
    // discount of 300 becomes 0, and the question then leaves out the price.
    cost -= gacha::DiscountOff(type, user, TimeManager::Now());
  }
  const int owned = Owned(itemId);
  if (gacha.gachaCategory == GachaCategory::StepUp) {
    // The next step is worked out before the pull, because the result screen takes its step text
    // and buttons from what is stored here.
    const gacha::StepUpNext next = gacha::NextStepOf(gacha, user != nullptr ? user->totalSubPlayNum : 0, [](int id) {
      return DataManager::DmGacha().GetGachaStaticData(id);
    });
    lastSelectGacha.isStepUp = true;
    lastSelectGacha.stepNextGachaId = next.stepNextGachaId;
    lastSelectGacha.stepNextNum = next.stepNextNum;
  }
  // A missing player record counts as an empty box. With 7 items left, a pull of 10 is refused and
  // the message names the 7.
  const int boxLeft = user != nullptr ? user->boxRemainNum : 0;
  if (gacha.gachaCategory == GachaCategory::Box && boxLeft < type.lotTime) {
    routines_.Start(window_,
                    Tell("確認", fmt::format("剩餘 <color=red>{}</color> 個  \n「BOX」內容物不足。", boxLeft)));
    return;
  }
  if (gacha.gachaCategory == GachaCategory::Roulette) {
    const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
    const auto& roulette = check ? check->rouletteData : nullptr;
    if (gacha::RoulettePullRefused(roulette.Get(), gpd->gachaId)) {
      routines_.Start(window_, Tell("確認", "剩餘次數為0。"));
      return;
    }
  }
  // Tested after the box and roulette refusals, so that nobody is led to a purchase for a pull
  // that would be turned down anyway.
  if (owned < cost) {
    CguiOpenWindowCtrl& shortfall = CanvasManager::HdlOpenWindowNoStone();
    shortfall.SetupByNoStone(cost, itemId, Callback<bool(int)>(this, [](int index) {
                               if (index == kConfirmButton) {
                                 Upcall<StonePurchaseWindow>::Get().Open(StonePurchaseWindow::kAllTab);
                               }
                               return true;
                             }));
    shortfall.Open();
    return;
  }
  CguiOpenWindowCtrl& confirm = CanvasManager::HdlOpenWindowUseItem();
  confirm.SetupByUseItem("確認本次招待", gacha::ConfirmText(ItemName(itemId), cost, type.lotTime),
                         {this, &SelGachaCtrl::OnChoiceOpenWindow}, cost, owned, true);
  confirm.Open();
}

// Repeats the time and pass checks, since a reset or the end of a pass can fall while the question
// is open. Every path returns true, whether or not a pull starts.
bool SelGachaCtrl::OnChoiceOpenWindow(int index) {
  // The window outlives the screen: a choice made after the screen was left starts nothing.
  if (index != kConfirmButton || leaving_) return true;
  // Looked up again by id, because the pack that the question was built from may have left the
  // list meanwhile.
  const Shared<GachaPackData> pack = FindPack(lastSelectGacha.id);
  if (!pack || pack->staticData->typeDataList.empty()) return true;
  const GachaStaticData& gacha = *pack->staticData;
  const int typeIndex = gacha::CostTypeIndex(*pack, lastSelectGacha.isLeftBtn);
  const GachaStaticTypeData& type = gacha.typeDataList.at(static_cast<std::size_t>(typeIndex));
  int itemId = type.useItemId;
  if (gacha::HasDailyStepReset(gacha) && ChkStepResetTimeIsOver(gacha.StepResetTime)) {
    routines_.Start(window_, OpenRefreshMessage(std::string(kStaleStepText)));
    return true;
  }
  if (gacha.typeDataList.size() == 1 && lastSelectGacha.isLeftBtn) {
    const bool substitute = IsSubstituteEnable(type);
    if (type.subItemUseCondition != 0 && ChkSwitchEnableSubstitute(type, substitute)) {
      routines_.Start(window_, OpenRefreshMessage(std::string(kPassEndedText)));
      return true;
    }
    // Stricter than the check before the question: the player must also hold enough substitutes at
    // this moment.
    if (!substitute) return true;
    itemId = type.substituteItemId;
  }
  // A pull repeated from the result screen cuts off the greeting that may still be playing there.
  if (IsDispGuiResult()) DataManager::DmGacha().LatestGreetingVoice.Stop();
  routines_.Start(GachaPlayActionCoroutine, GachaPlayAction(pack->gachaId, type.gachaType, itemId));
  return true;
}

// Runs in the window slot and waits for the message to close before it leaves the result and
// reloads. The reload has a slot of its own, so starting it does not replace this sequence.
Routine SelGachaCtrl::OpenRefreshMessage(std::string text) {
  co_await Tell("確認", std::move(text));
  if (IsDispGuiResult()) ChangeModeResultToTop();
  routines_.Start(RefreshGachaTop_, RefreshGachaTop(true));
}

void SelGachaCtrl::OnClickBoxResetButton() {
  // A press during a scene change or while the carousel moves is dropped, as the gacha in focus
  // may not be settled.
  if (IsSceneChanging() || IsCarouselMoving() || !currentGachaPackData) return;
  if (currentGachaPackData->staticData->gachaCategory != GachaCategory::Box) return;
  routines_.Start(window_, AskBoxReset(currentGachaPackData->gachaId));
}

// Takes the id by value, so the answer applies to the box that was asked about even if the focus
// changes meanwhile.
Routine SelGachaCtrl::AskBoxReset(int gachaId) {
  const int answer =
      co_await Ask("確認", "將切換『BOX』。\n\n切換至新的「BOX」。\n新的「BOX」\n將從初始狀態開始，確定進行嗎？");
  if (answer == kConfirmButton) routines_.Start(RefreshGachaTop_, BoxReset(gachaId));
}

// Bought stones alter only the amount held, so refreshing the count is enough.
void SelGachaCtrl::OnSuccessPurcheseStone() { UpdateStoneNum(currentGachaPackData); }

// A new pass can change whether substitutes may pay, so the whole pack list is rebuilt around the
// gacha in focus, or around id 0 when there is none.
void SelGachaCtrl::OnSuccessPurcheseMonthlyPack() {
  RefreshGachaPackDataList(currentGachaPackData ? currentGachaPackData->gachaId : 0, true, false);
}
