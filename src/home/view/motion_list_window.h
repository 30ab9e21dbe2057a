// MotionListWindow: the touch reactions of the viewed character, by the situation that brings them on.
#pragma once

#include "data/chara/chara_contact_static.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_tab_ctrl.h"

class CguiOpenWindowCtrl;
class CharaPackData;
class IconItemCtrl;

// What the upright and the level window both show.
struct TouchMotions {
  struct Motion {
    Shared<CharaContactStatic> contact;
    bool isOwned = false;
  };

  // Those that she has, then those that are listed before they are won.
  static TouchMotions Of(const CharaPackData& chara);

  std::vector<Motion> motions;
  std::vector<CharaContactStatic::Situation> contactSituationList;
  int contactSituation = 0;
};

class MotionListWindow : public Tracked {
 public:
  MotionListWindow(TouchMotions& motions, Node& panel);

  // Needs at least one situation.
  void Open();
  bool IsShown() const;

 private:
  struct Row {
    explicit Row(Node& node);
    Ref<Node> root;
    Ref<IconItemCtrl> icon;
  };

  void UpdateActList(CguiToggleButtonCtrl& tab, int index) const;
  bool OnClickActList(CguiToggleButtonCtrl& tab, int toggleIndex);
  void MakeMotList();
  void UpdateMotList(Row& row, int index) const;

  TouchMotions& motions_;
  Ref<CguiOpenWindowCtrl> window_;
  TypedGrid<CguiToggleButtonCtrl> tabs_;
  TypedGrid<Row> rows_;
  std::vector<TouchMotions::Motion> dispContactPackList_;
};
