/*
 * Turns the drops reported by answered requests into item windows. A looping routine waits until
 * itemGet is set and the requests are answered, then merges new drops into itemGetList.
 * ShowWindow, called per frame, takes one windowful from that list whenever the screen is idle, so
 * a long list spreads over several windows. Closing a window of character drops raises
 * kisekiUpdate, which RefreshCounters consumes. The state is shared with the other parts of the
 * picnic, and itemGet must be back at kIdle before a window can open.
 */
#include "picnic/loop/drops.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/scene/slot_icons.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

namespace {

constexpr const char* kCharaTitle = "獲得小型輝石";
constexpr const char* kCharaMessage = "獲得以下道具";
constexpr const char* kPlayTitle = "獲得野餐道具";
constexpr const char* kPlayMessage = "在遊戲中獲得了道具";

}  // namespace

// Amounts of the same character and item add up: 2 and then 3 wait as one entry of 5, which later
// fills a single place. A new entry starts at zero, so the additions at the end serve both cases.
void GatherDrops(std::vector<DropItemData>& waiting, const std::vector<DropItemData>& answered) {
  for (const DropItemData& drop : answered) {
    if (drop.ItemNum < 1) continue;
    auto* entry = FindWhere(
        waiting, [&](const DropItemData& one) { return one.CharaId == drop.CharaId && one.ItemId == drop.ItemId; });
    if (!entry) entry = &waiting.emplace_back(DropItemData{drop.CharaId, drop.ItemId, 0, 0});
    entry->ItemNum += drop.ItemNum;
    entry->MonthlyBonusNum += drop.MonthlyBonusNum;
  }
}

// Character and play drops never share a window, because the title and the bonus text depend on
// the kind. With 3 places, 4 character drops and 1 play drop waiting, successive calls return 3
// character drops, then 1, then the play drop.
DropWindow TakeDropWindow(std::vector<DropItemData>& waiting, int places) {
  std::erase_if(waiting, [](const DropItemData& drop) { return drop.ItemNum < 1; });
  DropWindow window;
  const auto take = [&](auto&& fits) {
    for (auto it = waiting.begin(); it != waiting.end() && Count(window.shown) < places;) {
      if (fits(*it)) {
        window.shown.push_back(*it);
        // erase yields the element after the removed one, so the iterator is advanced only for a
        // drop that stays. Those left keep their order for a later window.
        it = waiting.erase(it);
      } else {
        ++it;
      }
    }
  };
  take([](const DropItemData& drop) { return drop.CharaId > 0; });
  window.charaDrops = !window.shown.empty();
  if (!window.charaDrops) take([](const DropItemData& drop) { return drop.CharaId < 1; });
  return window;
}

Drops::Drops(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {}

void Drops::OnEnableScene() {
  itemGetList.clear();
  // The entry shows the drops that its own answer reports, not those of a visit before.
  takenAnswer_ = DataManager::DmPicnic().PicnicDynamicData().AnswerNo;
}

void Drops::OnStartControl() {
  // The routine loops without end, so the handle keeps a repeated call from starting a second one.
  if (!taking_) taking_ = StartRoutine(TakeAnswers());
}

Routine Drops::TakeAnswers() {
  while (true) {
    co_await Until([this] { return state_.itemGet != ItemGet::kIdle && !state_.stageLoading; });
    // A refused request reports no drops, and its window enters the picnic anew.
    co_await RequestsAnswered();
    // A stage routine that began meanwhile is waited for first.
    if (!state_.stageLoading) TakeAnswer();
  }
}

void Drops::TakeAnswer() {
  if (state_.itemGet == ItemGet::kReload && state_.energy > 0) ReloadStage();
  const DataManagerPicnic::PicnicDynamic& picnic = DataManager::DmPicnic().PicnicDynamicData();
  // An unchanged AnswerNo means this list has already been gathered; adding it again would double
  // the amounts.
  if (picnic.AnswerNo != takenAnswer_) {
    takenAnswer_ = picnic.AnswerNo;
    GatherDrops(itemGetList, picnic.UpdateItemList);
  }
  DispFood();
  // Puts TakeAnswers back to waiting until itemGet is set again, and lets ShowWindow open.
  state_.itemGet = ItemGet::kIdle;
  for (const Shared<CharaCtrl>& cc : state_.charaList) cc->rest = -1;
  for (const Shared<PlayCtrl>& pc : state_.playList) pc->rest = -1;
}

bool Drops::ShowWindow() {
  const bool idle = state_.tutorial == Tutorial::kDone && state_.itemGet == ItemGet::kIdle && state_.foodBuy == 0 &&
                    state_.chargeIdx < 1 && !state_.staminaBuyCharge.IsPending() && state_.chargeList.empty() &&
                    !state_.stageLoading && screens_.ItemGetClosed() && screens_.BuyClosed() && screens_.PlayClosed() &&
                    screens_.StaminaChargeClosed();
  if (!idle || itemGetList.empty()) return true;
  const std::vector<DropPlaceView>& places = screens_.dropWindow().places;
  const DropWindow shown = TakeDropWindow(itemGetList, Count(places));
  if (shown.shown.empty()) return true;
  for (int k = 0; k < Count(places); ++k) {
    const DropPlaceView& place = places.at(k);
    place.root->SetActive(k < Count(shown.shown));
    if (k >= Count(shown.shown)) continue;
    const DropItemData& drop = shown.shown.at(k);
    place.Icon_Item->Setup(DataManager::DmItem().GetItemStaticBase(drop.ItemId), 0);
    // ItemNum includes the bonus: 5 with a bonus of 2 shows 3 and (+2). Play drops show their full
    // amount without a bonus.
    const int bonus = shown.charaDrops ? drop.MonthlyBonusNum : 0;
    place.Num_Get->SetText("×" + AmountText(drop.ItemNum - bonus));
    place.Num_GetPlus->SetText(bonus >= 1 ? fmt::format("(+{})", bonus) : "");
  }
  CguiOpenWindowCtrl& win = screens_.winItemGet();
  const bool charaDrops = shown.charaDrops;
  // The flag is captured by value, since the callback can run after the local window data is gone.
  win.Setup(charaDrops ? kCharaTitle : kPlayTitle, charaDrops ? kCharaMessage : kPlayMessage, PresetType::CLOSE, true,
            nullptr, {this, [this, charaDrops] { state_.kisekiUpdate = charaDrops; }});
  win.ForceOpen();
  return true;
}

bool Drops::RefreshCounters() {
  if (!state_.kisekiUpdate) return true;
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    SetKiseki(cc->slot->icon, cc->chara);
  }
  RefreshListCounters();
  state_.kisekiUpdate = false;
  return true;
}

}  // namespace picnic
