// InfoBuffRow: the one controller of a buff row ("Battle_InfoBuffRow"), in the information window's recycling list and
// in the status balloon. It binds a row once and shows an entry's look in it; a row that is bound anew for a shorter
// description gets back the size range that its template gave it.
#pragma once

#include "battle/view/hud/object_views.h"
#include "battle/view/info/info_buffs.h"
#include "engine/ui/label.h"

namespace battle {

struct InfoBuffRowView : View<InfoBuffRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_InfoBuffRow", ""}};
  explicit InfoBuffRowView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<ui::Label> Txt_BattleStatus = Bind<ui::Label>("Txt_BattleStatus");
  Ref<ui::Label> Txt_Info = Bind<ui::Label>("Txt_Info");
  Ref<ui::Label> Txt_Turn = Bind<ui::Label>("Txt_Turn");
  StatSlotView Battle_StatusIcon = BindView<StatSlotView>("Icon_Status/Battle_StatusIcon");
};

class InfoBuffRow {
 public:
  // The small size of a long description.
  static constexpr float kSmallSize = 14;

  explicit InfoBuffRow(Node& row);

  void Show(const BuffRowLook& look);
  Node& GetNode() const { return *view_.root; }

 private:
  InfoBuffRowView view_;
  // The description's size range as the template gave it.
  float minSize_;
  float maxSize_;
};

}  // namespace battle
