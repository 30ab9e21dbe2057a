// The dojo's weekday windows: the weekday ranking with its rows, the player's own best score with its party, and the
// party of a ranked player. Each is bound once to its node of the dojo's window panel.
#pragma once

#include <vector>

#include "data/battle/deck_info.h"
#include "data/training/data_manager_training.h"
#include "pvp/common/ranking_display.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/party/chara_deck.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The member slots of a party in a window, each the party editor's slot: each member's icon and, per pocket, the photo
// icon (`withPhotos`) or the kind sprite. The parts that a window does not use are hidden. The dojo fills them here;
// the PvP opponent window fills the kinds by its own rule.
class TrainingPartySlots {
 public:
  using SlotView = CharaDeckGUI::IconCharaView;

  struct Pocket {
    Ref<Node> place;
    Ref<IconPhotoCtrl> photo;           // The own record's pockets.
    Ref<CguiReplaceSpriteCtrl> blank;   // "Img_Blank" there.
    Ref<CguiReplaceSpriteCtrl> kind;    // The party window's "Icon_PhotoKind" nn.
    Ref<CguiReplaceSpriteCtrl> status;  // Its "Icon_Status".
    Ref<CguiTextCtrl> level;            // "Num_Lv" of either.
  };
  struct Slot {
    Ref<IconCharaCtrl> chara;
    std::vector<Pocket> pockets;
  };

  TrainingPartySlots(const std::vector<SlotView>& sets, bool withPhotos);

  // The record's party in the own score window's way, or the ranked player's in the party window's.
  void ShowRecord(const DeckInfo* party) const;
  void ShowKinds(const DeckInfo* party) const;
  // Every icon empty.
  void Clear() const;
  const std::vector<Slot>& Slots() const { return slots_; }

 private:
  std::vector<Slot> slots_;
};

// The dojo's window panel, its windows bound once.
struct ScoreRankWindowView : View<ScoreRankWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", "Window_ScoreRank"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTabGroupCtrl> tab = Bind<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup");
  Ref<Node> noRank = Bind("Base/Window/Tab_All/Txt_NoRank");
  Ref<CguiTextCtrl> update = Bind<CguiTextCtrl>("Base/Window/Text_Date");
  Ref<Node> scroll = Bind("Base/Window/Tab_All/Rank/ScrollView");
};
struct MyScoreWindowView : View<MyScoreWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", "Window_MyScore"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTabGroupCtrl> tab = Bind<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup");
  Ref<CguiTextCtrl> date = Bind<CguiTextCtrl>("Base/Window/Tab_All/Header/Txt_Date02");
  Ref<CguiTextCtrl> week = Bind<CguiTextCtrl>("Base/Window/Tab_All/Header/Score_Base/Txt_PartyName");
  Ref<CguiTextCtrl> score = Bind<CguiTextCtrl>("Base/Window/Tab_All/Header/Score_Base/Num_Score");
  std::vector<TrainingPartySlots::SlotView> members =
      BindViews<TrainingPartySlots::SlotView>("Base/Window/Tab_All/Score/CharaIconSet");
};
struct UserPartyWindowView : View<UserPartyWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/GUI_Training_Window", "Window_UserParty"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("Base/Window/Title/Text");
  std::vector<TrainingPartySlots::SlotView> members =
      BindViews<TrainingPartySlots::SlotView>("Base/Window/CharaIconSet");
};

class WIN_RANK : public Tracked {
 public:
  // A player of a weekday ranking.
  struct Row : View<Row> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/Training_ScoreRankBar", ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiButtonCtrl> party = Bind<CguiButtonCtrl>("BaseImage/Btn_UserParty");
    // The entry that the party button names, given to it as the row is made.
    Ref<CguiDataHolder> holder;
    RankingDisplay::RankBadgeRow badges{RankingDisplay::BadgeTable::kWeekday,
                                        BindView<RankingDisplay::WeekdayBadgesView>("Num_Rank").badges};
    Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
    Ref<CguiTextCtrl> UserName = Bind<CguiTextCtrl>("BaseImage/UserName");
    Ref<CguiTextCtrl> Contents = Bind<CguiTextCtrl>("BaseImage/Contents/Num");
    RankingDisplay::RankingCharaIcon icon{Bind("BaseImage/Icon_Chara")};
  };

  explicit WIN_RANK(const ScoreRankWindowView& view);

  CguiOpenWindowCtrl& Win() const { return *win_; }
  void SetupTab(int tab);
  int SelectedTab() const { return tab_->SelectIndex(); }
  // The ranking that the window shows from now on, with its "最終更新　…"; none after a failed request.
  void Hold(Shared<TrainingRankingData> ranking);
  // The rows of the weekday of a tab; the no-ranking object when that weekday has none.
  void RankListDisp(int idx);
  bool onClickTabRank(int idx);
  void ClearList();

  // The entry that a row's party button names, or none.
  Shared<TrainingRankingData::RankingOne> EntryOf(const CguiButtonCtrl& button) const;
  // A row's party button.
  Callback<void(CguiButtonCtrl&)> onClickParty;

 private:
  void SetupRank(Row& row);
  void UpdateRank(Row& row, int index);

  Ref<CguiOpenWindowCtrl> win_;
  Ref<CguiTabGroupCtrl> tab_;
  Ref<Node> noRank_;
  Ref<CguiTextCtrl> update_;
  TypedGrid<Row> scroll_;
  std::vector<Shared<TrainingRankingData::RankingOne>> dayOfRankList_;
  Shared<TrainingRankingData> shown_;
};

class WIN_SCORE : public Tracked {
 public:
  explicit WIN_SCORE(const MyScoreWindowView& view);

  CguiOpenWindowCtrl& Win() const { return *win_; }
  void SetupTab(int tab);
  int SelectedTab() const { return tab_->SelectIndex(); }
  // The record that the window shows from now on; none after a failed request.
  void Hold(Shared<TrainingMineHistory> history) { shown_ = std::move(history); }
  // The best score of the weekday of a tab, with its day and party; "無紀錄" without one.
  void ScoreDeckDisp(int idx);
  bool onClickTabScore(int idx);
  void Clear() const { slots_.Clear(); }

 private:
  Ref<CguiOpenWindowCtrl> win_;
  Ref<CguiTabGroupCtrl> tab_;
  Ref<CguiTextCtrl> date_;
  Ref<CguiTextCtrl> week_;
  Ref<CguiTextCtrl> score_;
  TrainingPartySlots slots_;
  Shared<TrainingMineHistory> shown_;
};

class WIN_PARTY {
 public:
  explicit WIN_PARTY(const UserPartyWindowView& view);

  CguiOpenWindowCtrl& Win() const { return *win_; }
  // "<name>的隊伍" and the party; the name is text.
  void Show(const TrainingRankingData::RankingOne& entry) const;

 private:
  Ref<CguiOpenWindowCtrl> win_;
  Ref<CguiTextCtrl> name_;
  TrainingPartySlots slots_;
};
