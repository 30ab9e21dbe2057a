/*
 * Runs the age check as one routine: it explains, asks for the birth month, checks what was typed,
 * sends it and then fetches the purchase list again. Declining, closing the window, an invalid
 * month or a failed request each end the routine at that step.
 */
#include "shop/age_check.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/purchase/data_manager_purchase.h"
#include "engine/base/numbers.h"
#include "engine/base/scope_guard.h"
#include "engine/templates/resources.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/birthday_window_ctrl.h"

namespace {

constexpr int kEarliestYear = 1900;
constexpr int kConfirm = 0;
constexpr char kExplanation[] =
    "購買付費道具需要進行年齡驗證\n每個月可購買的額度如下：\n未滿13歲的玩家為5000日圓\n"
    "13歲以上、未滿20歲的玩家為20000日圓\n未成年的玩家請取得監護人的同意再進行購買\n"
    "您輸入的資訊僅會作為年齡認證使用";

struct TypedMonth {
  std::string year;
  std::string month;
};

// Nothing when the player closes the window.
Task<std::optional<TypedMonth>> AskBirthMonth() {
  const BirthdayWindowCtrl::GUI gui(
      Resources::Instantiate("Cmn/GUI/Prefab/GUI_Cmn_Window_Age", CanvasManager::SystemMiddleArea()));
  // Lives in the coroutine's frame, so the window is removed on each way out, also when the
  // routine is destroyed while it waits for the player.
  const ScopeGuard remove([&] {
    if (gui.baseObj) gui.baseObj->Destroy();
  });
  gui.openWindow->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  if (const std::optional<DateTime> known = DataManager::DmPurchase().userBirthDay()) {
    gui.inputFiledYear->SetText(std::to_string(known->Year()));
    gui.inputFiledMonth->SetText(std::to_string(known->Month()));
  }
  // Any button other than kConfirm counts as closing the window.
  if (co_await OpenAndWait(gui.openWindow) != kConfirm) co_return std::nullopt;
  // The texts are read before the guard runs, while the window still exists.
  co_return TypedMonth{gui.inputFiledYear->Text(), gui.inputFiledMonth->Text()};
}

}  // namespace

std::optional<DateTime> ParseBirthMonth(std::string_view year, std::string_view month, DateTime now) {
  // Text that is no number becomes 0, which is no month and, as a year, lies below kEarliestYear.
  // Because the first day of the month is compared with now, the current month is accepted and the
  // next one refused.
  const std::optional<DateTime> first = DateTime::TryOf(ParseInt(year).value_or(0), ParseInt(month).value_or(0), 1);
  return first && first->Year() >= kEarliestYear && *first <= now ? first : std::nullopt;
}

Routine RequestSolutionAgeAuthentic() {
  if (co_await Ask("請進行年齡驗證", kExplanation) != kYes) co_return;
  const std::optional<TypedMonth> typed = co_await AskBirthMonth();
  if (!typed) co_return;
  const std::optional<DateTime> birth = ParseBirthMonth(typed->year, typed->month, TimeManager::Now());
  if (!birth) co_return co_await Tell("出生年月日確認", "無效的日期\n請輸入正確的日期");

  DataManager::DmPurchase().RequestActionUpdateBirthday(birth->Year(), birth->Month());
  // The birthday must be answered before the list is requested, since the list depends on it.
  if (!co_await RequestsAnswered()) co_return;
  // Its answer brings the allowance for that age.
  DataManager::DmPurchase().RequestGetPurchaseInternalList();
  // The confirmation closes by its 關閉 button alone; the notices before it offer the close mark too.
  if (co_await RequestsAnswered()) co_await Tell("驗證完成", "已完成您的年齡確認", PresetType::CLOSE, false);
}
