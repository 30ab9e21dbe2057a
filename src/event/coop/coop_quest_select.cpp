/*
 * Fills the two panels beside a co-op map's quest list from that map's record. QuestSelect::Setup
 * finds the record, picks the normal or the hard half of the right panel, then fills the left
 * panel and the gauge. The rankings are sorted in place inside the shared info, which is why it is
 * passed as mutable. The hard half also starts a short routine on the caller's host to lay its
 * line out again.
 */
#include "event/coop/coop_quest_select.h"

#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "event/coop/coop_rules.h"
#include "ui/text/amount_text.h"

namespace Coop {

namespace {

void ShowCharaIcon(IconCharaCtrl& icon, int charaId, int faceId) {
  icon.SetupPrm({.cpd = CharaPackData::MakeInitial(charaId), .iconId = faceId});
  icon.DispRanking();
}

std::string ItemIconOf(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  // An unknown item gives an empty name instead of a null access.
  return item ? item->GetIconName() : std::string();
}

// Turns the hard line's layout off for a frame and on again, so that it arranges the new texts.
Routine RelayoutContents(Ref<Node> contents) {
  // The texts get one frame to settle before the node goes off, and it stays off for a full frame
  // so that the layout notices the change. The node is tested after each wait, as the panel may
  // close in between.
  co_await NextFrame();
  if (!contents) co_return;
  contents->SetActive(false);
  co_await NextFrame();
  if (contents) contents->SetActive(true);
}

}  // namespace

ListBarPlayer::ListBarPlayer(Node& row) : View(row) { Mark_Friend->GetNode().SetActive(false); }

void ListBarPlayer::SetupRanking(int rank) const {
  const CoopRules::RankBadge badge = CoopRules::RankBadgeOf(rank);
  Rank_1->GetNode().SetActive(badge == CoopRules::RankBadge::kFirst);
  Rank_2->GetNode().SetActive(badge == CoopRules::RankBadge::kSecond);
  Rank_3->GetNode().SetActive(badge == CoopRules::RankBadge::kThird);
  Rank_4_10->GetNode().SetActive(badge == CoopRules::RankBadge::kFourToTen);
  Rank_11_20->GetNode().SetActive(badge == CoopRules::RankBadge::kElevenOn);
  // Both numbers are written whatever the badge, since each sits under its own badge node and
  // shows only with it.
  Num_Rank_4_10->SetText(std::to_string(rank));
  Num_Rank_11_20->SetText(std::to_string(rank));
}

void ListBarPlayer::Setup(const Protocol::CoopPlayerInfo& player, const std::string& coinIcon) const {
  ShowCharaIcon(*IconChara, player.favorite_chara_id, player.favorite_chara_face_id);
  // Without an icon name the row keeps the picture it has.
  if (!coinIcon.empty()) Icon_Stone->SetRawImage(coinIcon);
  Num_Rank->ReplaceTextByDefault("Param01", std::to_string(player.user_level));
  Num_Txt->SetText(AmountText(player.point));
  // Escaped so that markup characters in a player's name appear as plain text.
  Txt_FriendName->SetText(ui::EscapeMarkup(player.user_name));
  SetupRanking(player.rank);
}

QuestSelectLeft::QuestSelectLeft(Node& root) : View(root) {
  Friend_ListBar_Friend.SetupAsPlayerOnly();
  playerInfo.baseObj->SetActive(false);
}

void QuestSelectLeft::Setup(const CoopData& info, CoopData::MapInfo& map, int index) {
  const Shared<Protocol::CoopPlayerInfo>& clearer = map.HardClearUser;
  // The bar and the blank notice are opposites, so exactly one of them is switched on.
  Friend_ListBar_Friend.baseObj().SetActive(static_cast<bool>(clearer));
  Blank->SetActive(!clearer);
  if (clearer) {
    ShowCharaIcon(*Friend_ListBar_Friend.Gui().iconChara, clearer->favorite_chara_id, clearer->favorite_chara_face_id);
    Friend_ListBar_Friend.ShowPlayer(clearer->user_name, clearer->comment, clearer->user_level);
    Friend_ListBar_Friend.SetAttrIcon(0, false);
  }
  SetupRanking(map, index);
  if (!info.DispLogList.empty()) playerInfo.Setup(info.DispLogList, 0);
}

void QuestSelectLeft::SetupRanking(CoopData::MapInfo& map, int index) {
  // Sorting comes before the index is used, so index 0 means the newest ranking whatever order the
  // server sent.
  CoopRules::SortRankingsNewestFirst(map.RankingInfoList);
  // The list must not be empty past this point, as there would be no element for a clamped index
  // to reach.
  if (map.RankingInfoList.empty()) {
    ScrollView->Resize(0);
    MyScore_Txt->SetText("0");
    Complete->GetNode().SetActive(false);
    Title->SetText("");
    BlankRanking->SetActive(true);
    return;
  }
  const CoopData::MapInfo::RankingInfo& ranking =
      map.RankingInfoList.at(CoopRules::ClampRankingIndex(index, Count(map.RankingInfoList)));
  const bool noPlayers = ranking.UserRankingList.empty();
  ScrollView->Resize(Count(ranking.UserRankingList), 0);
  MyScore_Txt->ReplaceTextByDefault("Param01", std::to_string(ranking.MyPoint));
  // With no players listed, a cleared map shows Complete and an uncleared one the blank notice;
  // with players, neither shows. The blank test below reads the state set here, so the order
  // matters.
  Complete->GetNode().SetActive(map.IsClear() && noPlayers);
  Title->SetText(CoopRules::RankingTitle(ranking.RankedTime));
  BlankRanking->SetActive(!Complete->GetNode().IsActive() && noPlayers);
}

float QuestSelectRight::GetOffsetPosY() const { return All->GetRect().SizeDelta().y; }

Shared<CoopConditionData> QuestSelectRight::GetNextCoopConditionData(const CoopData::MapInfo& map) {
  return CoopRules::NextCondition(map.MapRewardConditionalDataList(), map.TotalPoint);
}

void QuestSelectRight::SetupNormal(const CoopData::MapInfo& map) const {
  const Shared<CoopConditionData> next = GetNextCoopConditionData(map);
  // Once the last condition is reached, next is null: the text is still written, but the item icon
  // is hidden.
  Num_Txt->SetText(CoopRules::PointsToNextText(next.Get(), map.TotalPoint));
  Icon_Stone->GetNode().SetActive(static_cast<bool>(next));
  if (next) Icon_Stone->SetRawImage(ItemIconOf(next->AchievementItem.itemId));
}

void QuestSelectRight::SetupHard(const CoopData::MapInfo& map, RoutineHost& host) const {
  // Without static data the goal reads 0 and the end is set to the present. With 12 clears and a
  // goal of 50 the text shows 12/50.
  const int goal = map.StaticCoopHardQuestData ? map.StaticCoopHardQuestData->AchievementCondition : 0;
  Contents_Txt02->ReplaceTextByDefault("Param01", std::to_string(map.HardQuestClearNum) + "/" + std::to_string(goal));
  const DateTime end = map.StaticCoopHardQuestData ? map.StaticCoopHardQuestData->EndDatetime : TimeManager::Now();
  Contents_Txt04->ReplaceTextByDefault("Param01", CoopRules::HardQuestTimeText(TimeManager::Now(), end));
  host.Start(RelayoutContents(Contents));
}

void QuestSelectRight::SetupGauge(const CoopData::MapInfo& map) const {
  // Progress may pass the goal, so a rate of 1.2 fills the gauge to 1.0.
  Gauge->GetImage().SetFill(std::min(map.ProgressRate(), 1.0F));
  Txt_Complete->SetActive(map.IsClear());
  Txt_Difficulty->SetText(map.StaticNextCoopConditionData ? map.StaticNextCoopConditionData->LevelName : "");
}

void QuestSelect::SetActive(bool shown) const {
  left.baseObj->SetActive(shown);
  right.baseObj->SetActive(shown);
}

void QuestSelect::Setup(CoopData& info, int mapId, int index, RoutineHost& host) {
  const Shared<CoopData::MapInfo> map = ValueOr(info.MapInfoMap, mapId);
  // Hides both panels and leaves their contents as they were. A found map does not switch them on
  // again here; that is left to SetActive.
  if (!map) {
    SetActive(false);
    return;
  }
  // Both halves are set on each call, because the hard quest may open or close between two
  // refreshes.
  right.Normal->SetActive(!map->IsHardQuestOpen);
  right.Hard->SetActive(map->IsHardQuestOpen);
  if (map->IsHardQuestOpen) {
    right.SetupHard(*map, host);
  } else {
    right.SetupNormal(*map);
  }
  left.Setup(info, *map, index);
  right.SetupGauge(*map);
}

}  // namespace Coop
