// What the dojo and the ranking menu show alike: the rank badges of a ranking row, the date lines, and the season
// ranking window with its rows.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/training/data_manager_training.h"
#include "engine/base/date_time.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace RankingDisplay {

// The three kinds of ranking rows; each shows exactly one badge of its own set.
enum class BadgeTable {
  kWeekday,      // Rank_1, Rank_2, Rank_3, Rank_4_10, Rank_11_20
  kSeason,       // Rank_1, Rank_2, Rank_3, Rank_4_10, Rank_11_100, Rank_101_200
  kPelkaStatus,  // the season's six
};

// The badge names of a table, in their order under a row's "Num_Rank/".
std::span<const std::string_view> Badges(BadgeTable table);
// The badge that a rank shows. In the weekday and season tables a rank below 2, 0 too, is "Rank_1"; in PelkaStatus's a
// rank of 0 or less is "Rank_101_200", as is one above 100.
std::string_view BadgeOf(BadgeTable table, int rank);

// A badge of a ranking row, with its "Num" text where it has one.
struct RankBadgeView : View<RankBadgeView> {
  using View::View;

  Ref<Node> node = root;
  Ref<CguiTextCtrl> num = BindOptional<CguiTextCtrl>("Num");
};

// A row's "Num_Rank" with the badges of the weekday table, or of the season's (PelkaStatus's too), in their order.
struct WeekdayBadgesView : View<WeekdayBadgesView> {
  using View::View;

  std::vector<RankBadgeView> badges{BindView<RankBadgeView>("Rank_1"), BindView<RankBadgeView>("Rank_2"),
                                    BindView<RankBadgeView>("Rank_3"), BindView<RankBadgeView>("Rank_4_10"),
                                    BindView<RankBadgeView>("Rank_11_20")};
};
struct SeasonBadgesView : View<SeasonBadgesView> {
  using View::View;

  std::vector<RankBadgeView> badges{BindView<RankBadgeView>("Rank_1"),      BindView<RankBadgeView>("Rank_2"),
                                    BindView<RankBadgeView>("Rank_3"),      BindView<RankBadgeView>("Rank_4_10"),
                                    BindView<RankBadgeView>("Rank_11_100"), BindView<RankBadgeView>("Rank_101_200")};
};

// The badges of one row, those of `Badges(table)` in their order, with the "Num" text of those that have one (every
// PelkaStatus badge must have it).
class RankBadgeRow {
 public:
  RankBadgeRow(BadgeTable table, const std::vector<RankBadgeView>& badges);
  // Shows the rank's badge alone, with the rank in the badges' "Num"; none hides them all and empties the numbers.
  void Show(std::optional<int> rank) const;

 private:
  struct RankIcon {
    std::string_view name;
    Ref<Node> node;
    Ref<CguiTextCtrl> Text_Num;  // Empty where the badge has no number.
  };
  BadgeTable table_;
  std::vector<RankIcon> badges_;
};

// The favourite character icon of a ranking row, made at its place from the shared icon template at its first use.
class RankingCharaIcon {
 public:
  explicit RankingCharaIcon(Ref<Node> place) : place_(std::move(place)) {}

  IconCharaCtrl& Icon() const;
  // The character with her face, or an empty icon (face -1).
  void Show(std::optional<std::pair<int, int>> charaAndFace) const;

 private:
  Ref<Node> place_;
  mutable Ref<IconCharaCtrl> icon_;
};

// "最終更新　yyyy/MM/dd　HH:mm", or empty when the year is before 2000 (the times that stand for no data).
std::string LastUpdateText(DateTime time);

// The dojo's season end has an ordinary space after 至, the ranking menu's an ideographic one.
enum class SeasonEndStyle { kDojo, kMenu };
// "至 yyyy/MM/dd　HH:mm" or "至　yyyy/MM/dd　HH:mm", or empty when the year is before 2000.
std::string SeasonEndText(DateTime end, SeasonEndStyle style);

// What the season window shows for one of its two tabs: tab 1 is the current season (slot 0), tab 0 the one that
// started before it (slot 1).
struct SeasonShown {
  Shared<SeasonTrainingRankingData> entry;  // Empty for a slot that holds no ranking.
  bool resultConfirm = false;               // "Result": the previous season's result is final.
  bool resultCounting = false;              // "Result_No": it is still being counted.
  std::string lastDate;
  std::string seasonDate;
  bool myRank = false;
  std::string myRankNo;  // "我的排名<size=28>" + rank + "</size>"
  bool noRank = true;
};

// The season end of a season id (1900-01-01 for one that is not known).
using SeasonEndOf = std::function<DateTime(int seasonId)>;

// The fill of the season window for a tab, from the held season rankings, for the current season `seasonId`: slot 0
// counts only when it holds that season and slot 1 only beside it, so that a ranking of another season that is still
// held from an earlier visit (or nothing, after a failed request) shows as no ranking.
SeasonShown SeasonOfTab(int tab, const DataManagerTraining::SeasonRankings& rankings, int seasonId,
                        const SeasonEndOf& endOf, SeasonEndStyle style);

// One row of the season ranking.
struct SeasonRow : View<SeasonRow> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/Training_SeasonRankBar", ""}};
  using View::View;

  RankBadgeRow badges{BadgeTable::kSeason, BindView<SeasonBadgesView>("Num_Rank").badges};
  Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");  // the level, "Param01"
  Ref<CguiTextCtrl> UserName = Bind<CguiTextCtrl>("BaseImage/UserName");
  Ref<CguiTextCtrl> Ranking = Bind<CguiTextCtrl>("BaseImage/Ranking/Num");  // season points
  Ref<CguiTextCtrl> Total = Bind<CguiTextCtrl>("BaseImage/Total/Num");      // the total of the best scores
  RankingCharaIcon icon{Bind("BaseImage/Icon_Chara")};
};

// The nodes of the season ranking window.
struct SeasonWindowView : View<SeasonWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", "Window_SeasonRank"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTabGroupCtrl> tab = Bind<CguiTabGroupCtrl>("Base/Window/Tab");
  Ref<Node> resultConfirm = Bind("Base/Window/Result");
  Ref<Node> resultCounting = Bind("Base/Window/Result_No");
  Ref<CguiTextCtrl> lastDate = Bind<CguiTextCtrl>("Base/Window/Txt_LastDate");
  Ref<CguiTextCtrl> seasonDate = Bind<CguiTextCtrl>("Base/Window/Txt_SeasonDate");
  Ref<Node> myRank = Bind("Base/Window/MyRank");
  Ref<CguiTextCtrl> myRankNo = Bind<CguiTextCtrl>("Base/Window/MyRank/Txt");
  Ref<Node> noRank = Bind("Base/Window/Txt_NoRank");
  Ref<Node> scroll = Bind("Base/Window/ScrollView");
};

// Fills a row with a ranked player, or empties it without one. The name is shown as text, never as markup.
void FillSeasonRow(const SeasonRow& row, const SeasonTrainingRankingData::RankingOne* entry);

// The season ranking window ("Window_SeasonRank" of the dojo's window template), which the dojo and the ranking menu
// both show: `SeasonListDisp` fills it for a tab from the held season rankings, the tabs refill it.
class SeasonRankingWindow : public Tracked {
 public:
  // `window` is the "Window_SeasonRank" node.
  SeasonRankingWindow(Node& window, SeasonEndStyle style);

  CguiOpenWindowCtrl& Win() const { return *view_.win; }
  // Selects tab 1, the current season, with `onClickTabSeason` as the tabs' callback.
  void SetupTab();
  int SelectedTab() const;
  // Fills the window for a tab from DataManagerTraining's held season rankings, for the current season of its held
  // training data (none held: no ranking).
  void SeasonListDisp(int idx);
  bool onClickTabSeason(int idx);
  // Empties the rows (when the screen is left).
  void ClearList();

  // The shown fill, for the tab last filled.
  const SeasonShown& Shown() const { return shown_; }

 private:
  void UpdateSeason(SeasonRow& row, int index);

  SeasonEndStyle style_;
  SeasonWindowView view_;
  TypedGrid<SeasonRow> scroll_;
  SeasonShown shown_;
  std::vector<SeasonTrainingRankingData::RankingOne> seasonList_;
};

}  // namespace RankingDisplay
