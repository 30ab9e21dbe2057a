// The views of what the deck's parts make from the battle's templates beyond the HUD's object records: a damage or
// heal number, and a notice lane with its notice and the notice's status slot. Each binds once, when its object is
// made; the parts then never search.
#pragma once

#include "battle/view/hud/object_views.h"

namespace battle {

// A notice lane: the holder whose first child is the notice, whose icon holder's first child is its status slot.
struct NoticeLaneView {
  explicit NoticeLaneView(Node& lane) : lane(lane), notice(lane.Child(0)), icon(notice.Null_StatusIcon->Child(0)) {}
  Ref<Node> lane;
  StatusNoticeView notice;
  StatSlotView icon;
};

// A damage or heal number ("Battle_Num_*"). A heal number has no chain mark and no labels; an arts number writes one
// digit into each place of "NumAll" instead of "Num"; a share of HP writes the share into "Num/Num".
struct DamageNumberView : View<DamageNumberView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_Num_Damage_Normal", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Break", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Plus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Minus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Per", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Plus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Minus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Arts_Break", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Normal", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Plus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Minus", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Damage_Tortal_Break", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Num_Heal", ""}};
  using View::View;
  Ref<CguiAECtrl> anim = Bind<CguiAECtrl>("AEImage");
  Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("AEImage/Content/Num");
  // Heal numbers have none of these.
  Ref<CguiAECtrl> Chain = BindOptional<CguiAECtrl>("Chain");
  Ref<Node> DamageUp_Info = BindOptional("AEImage/Content/DamageUp_Info");
  // Arts numbers only.
  Ref<Node> NumAll = BindOptional("AEImage/Content/NumAll");
  // The share of HP only.
  Ref<CguiTextCtrl> PerNum = BindOptional<CguiTextCtrl>("AEImage/Content/Num/Num");
};

}  // namespace battle
