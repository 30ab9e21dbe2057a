// The views of the objects that the deck's parts make from the battle's templates: a fighter's gauge with its two
// notice lanes and its status slots, one notice, one status slot, an order card in a slot's hand and in the row of
// chosen cards, and the pop-up line. Each binds once, when its object is made; the parts then never search.
#pragma once

#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/effects/text_effects.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace battle {

// One status slot ("Battle_StatusIcon", and "Stat0" to "Stat3" copied from it): an icon with its arrow, its
// resistance mark and its count.
struct StatSlotView : View<StatSlotView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_StatusIcon", ""}};
  using View::View;
  Ref<CguiReplaceSpriteCtrl> Img_UpDown = Bind<CguiReplaceSpriteCtrl>("Img_UpDown");
  Ref<CguiReplaceSpriteCtrl> Icon = Bind<CguiReplaceSpriteCtrl>("Icon");
  Ref<Node> Icon_Resist = Bind("Icon_Resist");
  Ref<CguiTextCtrl> Count_Num = Bind<CguiTextCtrl>("Count_Num");
};

// One notice of a lane ("Battle_StatusInfo"), with the status slot that the scene puts under its "Null_StatusIcon".
struct NoticeView : View<NoticeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_StatusInfo", ""}};
  using View::View;
  Ref<ExAnimator> anim = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> Txt_Status = Bind<CguiTextCtrl>("Txt_Status");
  Ref<CguiGradientCtrl> Txt_StatusStyle = Bind<CguiGradientCtrl>("Txt_Status");
  Ref<CguiTextCtrl> Txt_Status_DmageUp = Bind<CguiTextCtrl>("Txt_Status_DmageUp");
  Ref<CguiTextCtrl> Txt_Status_DmageDown = Bind<CguiTextCtrl>("Txt_Status_DmageDown");
  Ref<Node> Null_StatusIcon = Bind("Null_StatusIcon");
};

// A lane: the holder whose first child is the notice.
struct NoticeLaneView {
  explicit NoticeLaneView(Node& lane) : lane(lane), notice(lane.Child(0)), icon(notice.Null_StatusIcon->Child(0)) {}
  Ref<Node> lane;
  NoticeView notice;
  StatSlotView icon;
};

// A fighter's gauge on the field ("Battle_HPGage", "Battle_HPGage_Boss", "Battle_HPGage_PvP"). A party member's quest
// gauge loses its MP parts, its touch area, its status row and its target mark; only the quest gauges have a break
// mark; the PvP gauge draws its bars in "GageAll".
struct FieldGaugeView : View<FieldGaugeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_HPGage", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_HPGage_Boss", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_HPGage_PvP", ""}};
  using View::View;
  // The quest gauges' bar, and the PvP gauge's.
  Ref<ui::Image> HpGage = BindOptional<ui::Image>("HpGage");
  Ref<ui::Image> GageAllHpGage = BindOptional<ui::Image>("GageAll/HpGage");
  Ref<ui::Image> HpGage_UnHeal = Bind<ui::Image>("HpGage_UnHeal");
  // Quest gauges only.
  Ref<Node> HpGage_Break = BindOptional("HpGage_Break");
  Ref<CguiAECtrl> AEImage_EnemyEscape = Bind<CguiAECtrl>("AEImage_EnemyEscape");
  Ref<CguiAECtrl> AEImage_EnemyReflect = Bind<CguiAECtrl>("AEImage_EnemyReflect");
  Ref<AEImage> AEImage_PvPDamage = Bind<AEImage>("AEImage_PvPDamage");
  // A party member's quest gauge has these no more.
  Ref<Node> Enemy_KpGage = BindOptional("Enemy_KpGage");
  Ref<ui::Image> KpGage = BindOptional<ui::Image>("Enemy_KpGage/KpGage");
  Ref<AEImage> KpGageEff = BindOptional<AEImage>("Enemy_KpGage/AEImage_Eff");
  Ref<Node> KpGageLock = BindOptional("Enemy_KpGage/Mark_Lock");
  Ref<Node> KpGageNotHeal = BindOptional("Enemy_KpGage/NotHeal");
  Ref<Node> KpgageAll_MPdouble = BindOptional("KpgageAll_MPdouble");
  Ref<Node> Kpgage_Gage_MPdouble = BindOptional("KpgageAll_MPdouble/Kpgage_Gage_MPdouble");
  Ref<Node> AEImage_MAX_MPdouble = BindOptional("KpgageAll_MPdouble/AEImage_MAX_MPdouble");
  Ref<Node> TouchCollision = BindOptional("TouchCollision");
  Ref<Node> BadStatusInfo_Enemy = BindOptional("BadStatusInfo_Enemy");
  Ref<Node> Current = BindOptional("Current");
  Ref<Node> Null_StatusInfo_Up = Bind("Null_StatusInfo_Up");
  Ref<Node> Null_StatusInfo_Down = Bind("Null_StatusInfo_Down");
};

// An order card in a slot's hand ("Battle_OrderDeck_*").
struct HandCardView : View<HandCardView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_OrderDeck_Tokui", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Tameru", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Yasei", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Unknown", ""}};
  using View::View;
  // Dealt in from 0 to 0.9 s, leaving from 2 s.
  Ref<AEAuth3::AEImage> AEImage = Bind<AEAuth3::AEImage>("AEImage");
  Ref<Node> BaseAll = Bind("BaseAll");
  Ref<CguiImageCtrl> Base = Bind<CguiImageCtrl>("BaseAll/Base");
  Ref<CguiImageCtrl> MaskInaudible = Bind<CguiImageCtrl>("BaseAll/MaskInaudible");
  Ref<CguiTextCtrl> Num_Kp = Bind<CguiTextCtrl>("BaseAll/Num_Kp");
  Ref<CguiGradientCtrl> Num_KpStyle = Bind<CguiGradientCtrl>("BaseAll/Num_Kp");
  Ref<CguiReplaceSpriteCtrl> Mark_Condition = Bind<CguiReplaceSpriteCtrl>("BaseAll/Mark_Condition");
  Ref<CguiImageCtrl> Mark_ConditionImage = Bind<CguiImageCtrl>("BaseAll/Mark_Condition");
  Ref<AEAuth3::AEImage> AEImage_Accent = Bind<AEAuth3::AEImage>("AEImage_Accent");
  Ref<CguiAECtrl> AEImage_InfoSilence = Bind<CguiAECtrl>("AEImage_InfoSilence");
};

// An order card in the row of chosen ones ("Battle_Order_*"); the arts card has its band of kind marks.
struct RowCardView : View<RowCardView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_Order_Tokui", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Tameru", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Yasei", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Arts", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Unknown", ""}};
  using View::View;
  // The last card fades in.
  Ref<ui::CanvasGroup> group = Bind<ui::CanvasGroup>("");
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("Icon_Chara");
  Ref<CguiImageCtrl> Base = Bind<CguiImageCtrl>("Base");
  Ref<CguiImageCtrl> BaseAdd = Bind<CguiImageCtrl>("Base/BaseAdd");
  Ref<CguiImageCtrl> MaskInaudible = Bind<CguiImageCtrl>("Base/MaskInaudible");
  Ref<CguiTextCtrl> Num_Kp = Bind<CguiTextCtrl>("Base/Num_Kp");
  Ref<CguiReplaceSpriteCtrl> Mark_Condition = Bind<CguiReplaceSpriteCtrl>("Base/Mark_Condition");
  Ref<Node> Mark_Plus = Bind("Base/Mark_Plus");
  Ref<AEAuth3::AEImage> AEImage = Bind<AEAuth3::AEImage>("Base/AEImage");
  // The arts card's band; the plain cards have none.
  Ref<Node> OrderPlus = BindOptional("OrderPlus");
  Ref<Node> AEImage_Paralysis = Bind("AEImage_Paralysis");
  Ref<AEAuth3::AEImage> AEImage_Paralysis_Flame = Bind<AEAuth3::AEImage>("AEImage_Paralysis_Flame");
  Ref<Node> AEImage_Silence = Bind("AEImage_Silence");
  Ref<Node> Null_Btn_Cancel = Bind("Null_Btn_Cancel");
  Ref<CguiButtonCtrl> Battle_Btn_OrderCancel = Bind<CguiButtonCtrl>("Null_Btn_Cancel/Battle_Btn_OrderCancel");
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

// The pop-up line ("Battle_PopUpInfo").
struct PopUpInfoView : View<PopUpInfoView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_PopUpInfo", ""}};
  using View::View;
  Ref<ExAnimator> anim = Bind<ExAnimator>("");
  Ref<ui::SizeFitter> fitter = Bind<ui::SizeFitter>("");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Fnt_Info/Txt_Info");
  Ref<CguiButtonCtrl> Btn_Close = Bind<CguiButtonCtrl>("Fnt_Info/Btn_Close");
};

}  // namespace battle
