/*
 * Runs the notices of the lobby. The defence window keeps its own copy of the days, from which the
 * grid's rows are bound, and is handed back for the caller to open. The two routines show their
 * windows themselves and go on only once each is finished, so notices appear one after another.
 */
#include "pvp/lobby/pvp_notices.h"

#include "data/data_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "pvp/lobby/pvp_rules.h"
#include "pvp/lobby/pvp_views.h"
#include "ui/flow/ask.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace pvp {

GUIDefenseResultWindow::GUIDefenseResultWindow(Node& root) : view_(root), window(view_.window) {
  plateList.Attach(*view_.scroll, {this, &GUIDefenseResultWindow::BindDay});
}

Ref<CguiOpenWindowCtrl> GUIDefenseResultWindow::Setup(std::vector<PvpDynamicData::DefenseResult> days) {
  // The days must be stored before the grid is shown, since BindDay reads them by index.
  days_ = std::move(days);
  plateList.Show(Count(days_));
  window->Setup("防禦獎勵", "", PresetType::CLOSE, false);
  return window;
}

void GUIDefenseResultWindow::BindDay(Plate& plate, int index) {
  if (index >= Count(days_)) return;
  const PvpDynamicData::DefenseResult& day = days_.at(index);
  plate.Num_Txt->SetParams(DefenseDayText(day.time));
  plate.Num_Results->SetParams(day.winNum);
  // With three icons and two rewards the third icon is hidden; rewards beyond the last icon are
  // not shown.
  for (int i = 0; i < Count(plate.iconItemList); ++i) {
    const bool shown = i < Count(day.bonusItemList);
    plate.iconItemList.at(i)->GetNode().SetActive(shown);
    if (shown) plate.iconItemList.at(i)->Setup(day.bonusItemList.at(i));
  }
}

Routine NotifyInfo() {
  const DataManagerPvp::InformationPvpSpecialEffect info = DataManager::DmPvp().GetInformationPvpSpecialEffect(true);
  for (const Shared<PvpSpecialEffectData>& effect : info.releaseEffectList) {
    co_await Tell("劇情追加", ReleasedStoryText(effect->ScenarioName()), PresetType::CLOSE, false);
  }
  // The reward window needs both a valid type and an item; the stories above have been told either
  // way.
  if (info.specialRewardType == DataManagerPvp::SpecialRewardType::INVALID || !info.specialRewardItem) co_return;
  const SpecialRewardNotice notice = SpecialRewardTexts(ToInt(info.specialRewardType));
  // Shared by the window's callback and the wait below, each holding its own reference, so the
  // flag lives as long as either needs it.
  const auto finished = MakeShared<bool>(false);
  const auto wording = [text = notice.text](const GetItemWindowCtrl::WordingCallbackParam&) { return text; };
  GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  window.Setup({*info.specialRewardItem}, {.strTitle = notice.title,
                                           .isDispItemNum = true,
                                           .strCharaCb = Unowned(wording),
                                           .strPhotoCb = Unowned(wording),
                                           .strItemCb = Unowned(wording),
                                           .windowFinishedCallback = Unowned([finished](int) {
                                             *finished = true;
                                             return true;
                                           })});
  window.Open();
  co_await Until([finished] { return *finished; });
}

Routine ShowNewSeason(const PvpDynamicData::SelectorEffect& effect, int points) {
  const DataManagerPvp& pvps = DataManager::DmPvp();
  const Shared<PvpStaticData> before = pvps.GetPvpStaticDataBySeasonID(effect.pvpSeasonIdBeforReset);
  // An unknown season or rank leaves the class name empty, and the notice still appears with the
  // points.
  const Shared<PvpRankInfo> rank = before ? before->GetPvpRankInfoByRankId(effect.pvpRankBeforReset) : nullptr;
  const Ref<Node> root = Resources::Instantiate(kNewSeasonWindowTemplate, CanvasManager::SystemMiddleArea());
  const PvpNewSeasonView view(*root);
  view.Num_Class->SetParams(rank ? rank->rankName : "");
  view.Num_Pt->SetParams(AmountText(points));
  view.window->Setup("新賽季開始通知", "", PresetType::CLOSE, false);
  co_await OpenAndWait(view.window);
  // Only after the wait, because the view's nodes belong to this root.
  root->Destroy();
}

}  // namespace pvp
