/*
 * Works out what ranking rows and the season window show from ranks, times and the held season
 * rankings. A tab choice reaches SeasonListDisp, which has SeasonOfTab build one SeasonShown
 * without touching a node, then copies it to the nodes and gives the grid its row count. The
 * grid's rows come back through UpdateSeason, and FillSeasonRow writes them from seasonList_, so
 * that list has to be in place before the grid is shown.
 */
#include "pvp/common/ranking_display.h"

#include <array>

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/ui/rich_text.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"

namespace RankingDisplay {

namespace {

constexpr int kFirstYearWithData = 2000;

constexpr std::array<std::string_view, 5> kWeekdayBadges = {"Rank_1", "Rank_2", "Rank_3", "Rank_4_10", "Rank_11_20"};
constexpr std::array<std::string_view, 6> kSeasonBadges = {"Rank_1",    "Rank_2",      "Rank_3",
                                                           "Rank_4_10", "Rank_11_100", "Rank_101_200"};

// A year below 2000 gives an empty text, so NoTime's 1900-01-01 can take the same path as a real
// time and leaves the line blank.
std::string DatedText(DateTime time, std::string_view pattern) {
  return time.Year() < kFirstYearWithData ? std::string() : time.Format(pattern);
}

DateTime NoTime() { return DateTime::Of(1900, 1, 1); }

}  // namespace

std::span<const std::string_view> Badges(BadgeTable table) {
  if (table == BadgeTable::kWeekday) return kWeekdayBadges;
  return kSeasonBadges;
}

// The checks run upwards and rely on the smaller ranks having returned already: rank 15 passes the
// first four and becomes Rank_11_20 in the weekday table but Rank_11_100 in the others. A table's
// last band has no upper limit, so weekday rank 50 is still Rank_11_20.
std::string_view BadgeOf(BadgeTable table, int rank) {
  if (table == BadgeTable::kPelkaStatus && rank <= 0) return "Rank_101_200";
  if (rank < 2) return "Rank_1";
  if (rank <= 3) return rank == 2 ? "Rank_2" : "Rank_3";
  if (rank <= 10) return "Rank_4_10";
  if (table == BadgeTable::kWeekday) return "Rank_11_20";
  return rank <= 100 ? "Rank_11_100" : "Rank_101_200";
}

RankBadgeRow::RankBadgeRow(BadgeTable table, const std::vector<RankBadgeView>& badges) : table_(table) {
  const std::span<const std::string_view> names = Badges(table);
  // Names and nodes are paired by position alone, so the views must come in the order of
  // Badges(table); the loop ends at the shorter of the two.
  for (std::size_t k = 0; k < names.size() && k < badges.size(); ++k) {
    const RankBadgeView& badge = badges[k];
    if (table == BadgeTable::kPelkaStatus && !badge.num) badge.node->FailMissing("node \"Num\"");
    badges_.push_back({names[k], badge.node, badge.num});
  }
}

void RankBadgeRow::Show(std::optional<int> rank) const {
  // No badge has an empty name, so without a rank nothing matches and all nodes go off. The number
  // is written to hidden badges too.
  const std::string_view shown = rank ? BadgeOf(table_, *rank) : std::string_view();
  const std::string number = rank ? std::to_string(*rank) : std::string();
  for (const RankIcon& badge : badges_) {
    badge.node->SetActive(badge.name == shown);
    if (badge.Text_Num) badge.Text_Num->SetText(number);
  }
}

std::string LastUpdateText(DateTime time) { return DatedText(time, "最終更新　yyyy/MM/dd　HH:mm"); }

std::string SeasonEndText(DateTime end, SeasonEndStyle style) {
  return DatedText(end, style == SeasonEndStyle::kDojo ? "至 yyyy/MM/dd　HH:mm" : "至　yyyy/MM/dd　HH:mm");
}

SeasonShown SeasonOfTab(int tab, const DataManagerTraining::SeasonRankings& rankings, int seasonId,
                        const SeasonEndOf& endOf, SeasonEndStyle style) {
  // With seasons 12 and 11 held and seasonId 12, tab 1 shows 12 and tab 0 shows 11. With seasonId
  // 13 neither tab has an entry, because slot 0 no longer matches.
  const int slot = 1 - tab;
  SeasonShown shown;
  const Shared<SeasonTrainingRankingData>& current = rankings.at(0);
  const bool held = seasonId != 0 && current && current->seasonId == seasonId;
  if (held && slot == 0) shown.entry = current;
  if (held && slot == 1 && rankings.at(1) && rankings.at(1)->seasonId != seasonId) shown.entry = rankings.at(1);
  const SeasonTrainingRankingData* entry = shown.entry.Get();
  shown.resultConfirm = entry && slot > 0 && entry->isTallyFinish;
  shown.resultCounting = entry && slot >= 1 && !entry->isTallyFinish;
  shown.lastDate = slot > 0 ? std::string() : LastUpdateText(entry ? entry->lastUpdateTime() : NoTime());
  shown.seasonDate = SeasonEndText(entry ? endOf(entry->seasonId) : NoTime(), style);
  shown.myRank = entry && entry->myRankingNo > 0;
  if (shown.myRank) shown.myRankNo = fmt::format("我的排名<size=28>{}</size>", entry->myRankingNo);
  // An entry with an empty list still shows its dates, and the player's rank if above 0, beside
  // the no-ranking text.
  shown.noRank = !entry || entry->rankingList.empty();
  return shown;
}

void FillSeasonRow(const SeasonRow& row, const SeasonTrainingRankingData::RankingOne* entry) {
  row.badges.Show(entry ? std::optional<int>(entry->number) : std::nullopt);
  row.Num_Rank->ReplaceTextByDefault("Param01", entry ? std::to_string(entry->userLevel) : "-");
  row.UserName->SetText(entry ? ui::EscapeMarkup(entry->userName) : "");
  row.Ranking->SetText(entry ? AmountText(entry->rankingPoint) : "0");
  row.Total->SetText(entry ? AmountText(entry->totalGoodScore) : "0");
  row.icon.Show(entry ? std::optional(std::pair(entry->favoriteCharaId, entry->favoriteCharaFaceId)) : std::nullopt);
}

IconCharaCtrl& RankingCharaIcon::Icon() const {
  if (!icon_) {
    Node& made = CanvasManager::RefResource().Icon_Chara->Instantiate(place_);
    made.SetName("Icon_Chara");
    icon_ = made.Require<IconCharaCtrl>();
  }
  return *icon_;
}

void RankingCharaIcon::Show(std::optional<std::pair<int, int>> charaAndFace) const {
  IconCharaCtrl& icon = Icon();
  if (charaAndFace) {
    icon.Setup(CharaPackData::MakeInitial(charaAndFace->first), IconCharaCtrl::SortType::INVALID, false, nullptr, 0,
               charaAndFace->second);
  } else {
    icon.Setup(nullptr, IconCharaCtrl::SortType::INVALID, false, nullptr, 0, -1);
  }
  icon.DispRanking();
}

SeasonRankingWindow::SeasonRankingWindow(Node& window, SeasonEndStyle style) : style_(style), view_(window) {
  scroll_.Attach(*view_.scroll, {this, &SeasonRankingWindow::UpdateSeason});
}

void SeasonRankingWindow::SetupTab() { view_.tab->Setup(1, {this, &SeasonRankingWindow::onClickTabSeason}); }

int SeasonRankingWindow::SelectedTab() const { return view_.tab->SelectIndex(); }

void SeasonRankingWindow::SeasonListDisp(int idx) {
  const DataManagerTraining& training = DataManager::DmTraining();
  const Shared<TrainingPackData> pack = training.GetTrainingPackData();
  const int seasonId = pack && pack->staticData ? pack->staticData->SeasonId() : 0;
  // The end is looked up by the id of the entry found, so tab 0 gets the previous season's own
  // end.
  shown_ = SeasonOfTab(
      idx, training.GetSeasonTrainingRankingData(), seasonId,
      [&training](int seasonId) { return training.GetTrainingEndTime(seasonId); }, style_);
  view_.resultConfirm->SetActive(shown_.resultConfirm);
  view_.resultCounting->SetActive(shown_.resultCounting);
  view_.lastDate->SetText(shown_.lastDate);
  view_.seasonDate->SetText(shown_.seasonDate);
  view_.myRank->SetActive(shown_.myRank);
  if (shown_.myRank) view_.myRankNo->SetText(shown_.myRankNo);
  // Set before scroll_.Show, as UpdateSeason reads from it; without an entry it becomes empty,
  // which drops the rows of the tab shown before.
  seasonList_ = shown_.entry ? shown_.entry->rankingList : std::vector<SeasonTrainingRankingData::RankingOne>{};
  scroll_.Show(Count(seasonList_));
  view_.noRank->SetActive(shown_.noRank);
}

bool SeasonRankingWindow::onClickTabSeason(int idx) {
  SeasonListDisp(idx);
  return true;
}

// shown_ stays as it was, so Shown still gives the last fill after the rows are gone.
void SeasonRankingWindow::ClearList() {
  seasonList_.clear();
  scroll_.Show(0);
}

void SeasonRankingWindow::UpdateSeason(SeasonRow& row, int index) {
  // An index outside the list gives a null entry, which blanks the row.
  FillSeasonRow(row, HasIndex(seasonList_, index) ? &seasonList_[index] : nullptr);
}

}  // namespace RankingDisplay
