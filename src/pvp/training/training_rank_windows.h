// The dojo's weekday windows: the weekday ranking with its rows, the player's own best score with its party, and the
// party of a ranked player. Each is bound once to its node of the dojo's window panel.
#pragma once

#include <vector>

#include "data/battle/deck_info.h"
#include "data/training/data_manager_training.h"
#include "pvp/common/ranking_display.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The member slots "CharaIconSet01", "CharaIconSet02"... under a node: each member's icon and, per pocket, the photo
// icon (`withPhotos`) or the kind sprite. The siblings that the dojo does not use are hidden.
class TrainingPartySlots {
 public:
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

  TrainingPartySlots(Node& parent, bool withPhotos);

  // The record's party in the own score window's way, or the ranked player's in the party window's.
  void ShowRecord(const DeckInfo* party) const;
  void ShowKinds(const DeckInfo* party) const;
  // Every icon empty.
  void Clear() const;

 private:
  std::vector<Slot> slots_;
};

class TrainingRankWindow : public Tracked {
 public:
  struct Row {
    explicit Row(Node& row);
    Ref<CguiButtonCtrl> button;
    Ref<CguiButtonCtrl> party;
    Ref<CguiDataHolder> holder;
    RankingDisplay::RankBadgeRow badges;
    Ref<CguiTextCtrl> Num_Rank;
    Ref<CguiTextCtrl> UserName;
    Ref<CguiTextCtrl> Contents;
    Ref<Node> iconPlace;
  };

  explicit TrainingRankWindow(Node& window);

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

class TrainingScoreWindow : public Tracked {
 public:
  explicit TrainingScoreWindow(Node& window);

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

class TrainingPartyWindow {
 public:
  explicit TrainingPartyWindow(Node& window);

  CguiOpenWindowCtrl& Win() const { return *win_; }
  // "<name>的隊伍" and the party; the name is text.
  void Show(const TrainingRankingData::RankingOne& entry) const;

 private:
  Ref<CguiOpenWindowCtrl> win_;
  Ref<CguiTextCtrl> name_;
  TrainingPartySlots slots_;
};
