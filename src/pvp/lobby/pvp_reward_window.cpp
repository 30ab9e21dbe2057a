/*
 * Fills a window with two scrolling lists from one season's static data and shows one of them at a
 * time. The constructor ties each grid to its bind method, and Setup stores the pack before it
 * shows the grids, because those methods read the pack by row index. Both lists use the same plate
 * type, so each bind method sets the visibility of the point labels for itself.
 */
#include "pvp/lobby/pvp_reward_window.h"

#include "core/time/time_manager.h"
#include "pvp/lobby/pvp_rules.h"
#include "ui/text/amount_text.h"

namespace pvp {
namespace {

// Reward slots 00 to 02 in order; an icon stays empty for item id 0.
template <class Row>
void ShowSlots(const std::vector<Ref<IconItemCtrl>>& icons, const Row& row) {
  // The pairs follow the order of the icons. A plate may carry at most three icons, since a fourth
  // would make the access below throw.
  const std::array<std::pair<int, int>, 3> slots{
      {{row.itemId00, row.itemNum00}, {row.itemId01, row.itemNum01}, {row.itemId02, row.itemNum02}}};
  for (int i = 0; i < Count(icons); ++i) {
    const auto [id, num] = slots.at(i);
    icons.at(i)->GetNode().SetActive(id != 0);
    if (id != 0) icons.at(i)->Setup(ItemData(id, num));
  }
}

}  // namespace

GUIRewardWindow::GUIRewardWindow(Node& root) : view_(root) {
  plateListRank.Attach(*view_.ScrollView_RankUp, {this, &GUIRewardWindow::BindRank});
  plateListDefense.Attach(*view_.ScrollView_Bonus, {this, &GUIRewardWindow::BindDefense});
}

Ref<CguiOpenWindowCtrl> GUIRewardWindow::Setup(Shared<PvpPackData> pack, DateTime now) {
  pack_ = std::move(pack);
  const bool normal = pack_->staticData->type != PvpStaticData::Type::SPECIAL;
  const Shared<PvpRankInfo> rank = pack_->GetPvpRankInfo();
  view_.Num_Txt_PvpRank->SetText(rank ? rank->rankName : "");
  // A special season shows no reset date, so its text is hidden and the remaining time is not
  // worked out.
  view_.Num_Txt_ResetDate->GetNode().SetActive(normal);
  if (normal) {
    view_.Num_Txt_ResetDate->SetParams(
        TimeManager::MakeTimeResidueText(now, pack_->staticData->seasonEndTime, false, true));
  }
  view_.TabGroup->Setup(0, {this, &GUIRewardWindow::OnSelectRewardWindowTab});
  // Called directly as well, so that the first list is the visible one without relying on the tab
  // group to report its starting tab.
  OnSelectRewardWindowTab(0);
  plateListRank.Show(Count(pack_->staticData->rankMstList));
  plateListDefense.Show(Count(pack_->staticData->pvpDefenseList));
  view_.window->Setup("等級獎勵", "", std::nullopt, true);
  return view_.window;
}

bool GUIRewardWindow::OnSelectRewardWindowTab(int index) {
  view_.ScrollView_RankUp->SetActive(index == 0);
  view_.ScrollView_Bonus->SetActive(index == 1);
  return true;
}

void GUIRewardWindow::BindRank(PvpRewardPlate& plate, int index) {
  const auto& row = *pack_->staticData->rankMstList.at(index);
  const bool special = pack_->staticData->type == PvpStaticData::Type::SPECIAL;
  plate.Num_Txt->SetText(row.pvpRankName);
  ShowSlots(plate.iconItemList, row);
  plate.pointNameObjNormal->SetActive(!special);
  plate.pointNameObjSpecial->SetActive(special);
  plate.point->GetNode().SetActive(true);
  plate.point->SetParams(AmountText(row.pvpPointMin));
}

void GUIRewardWindow::BindDefense(PvpRewardPlate& plate, int index) {
  const auto& tiers = pack_->staticData->pvpDefenseList;
  // A tier ends just below the next one's win count: with tiers at 5 and 8 the first reads "5～7勝",
  // and the last, which has no next, reads "8勝以上".
  const std::optional<int> next =
      index + 1 < Count(tiers) ? std::optional<int>(tiers.at(index + 1)->winNum) : std::nullopt;
  plate.Num_Txt->SetText(DefenseTierText(tiers.at(index)->winNum, next));
  ShowSlots(plate.iconItemList, *tiers.at(index));
  // Defence tiers are measured in wins, so neither point label nor the point value is shown.
  plate.pointNameObjNormal->SetActive(false);
  plate.pointNameObjSpecial->SetActive(false);
  plate.point->GetNode().SetActive(false);
}

}  // namespace pvp
