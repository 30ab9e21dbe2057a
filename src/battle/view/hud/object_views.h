// The records of the objects that the battle screen makes from its templates while it runs: a fighter's field gauge,
// a status notice and a status slot on it, the pop-up line, and an order card in a hand, in the row of chosen cards and
// in the row of cards being played. Each binds a new copy once, when the copy is made, so that the refresh reaches its
// parts without a search; a part that set-up destroys afterwards (an enemy's MP gauge when it has none) is then empty.
#pragma once

#include <vector>

#include "battle/view/hud/battle_gui.h"
#include "engine/ui/layout.h"
#include "ui/effects/tweens.h"

namespace battle {

// One status slot ("Stat0" to "Stat3", copies of the status icon): its arrow, icon, resistance mark and count.
struct StatSlotView : View<StatSlotView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_StatusIcon", ""}};
  explicit StatSlotView(Node& root);
  // As a part of the status row.
  explicit StatSlotView(views::PartNode part);

 private:
  views::Gathering gathering_;

 public:
  Ref<CguiReplaceSpriteCtrl> Img_UpDown = Bind<CguiReplaceSpriteCtrl>("Img_UpDown");
  Ref<CguiReplaceSpriteCtrl> Icon = Bind<CguiReplaceSpriteCtrl>("Icon");
  Ref<Node> Icon_Resist = Bind("Icon_Resist");
  Ref<CguiTextCtrl> Count_Num = Bind<CguiTextCtrl>("Count_Num");
};

// One status notice, the first child of a notice lane: its texts, its icon holder and its animation.
struct StatusNoticeView : View<StatusNoticeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_StatusInfo", ""}};
  explicit StatusNoticeView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<ExAnimator> anim = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> Txt_Status = Bind<CguiTextCtrl>("Txt_Status");
  Ref<CguiGradientCtrl> Txt_StatusStyle = Bind<CguiGradientCtrl>("Txt_Status");
  Ref<CguiTextCtrl> Txt_Status_DmageUp = Bind<CguiTextCtrl>("Txt_Status_DmageUp");
  Ref<CguiTextCtrl> Txt_Status_DmageDown = Bind<CguiTextCtrl>("Txt_Status_DmageDown");
  // The status slot that set-up puts here is its icon.
  Ref<Node> Null_StatusIcon = Bind("Null_StatusIcon");
};

// A fighter's gauge on the field ("Battle_HPGage", its boss's and its opponent's twins), before set-up takes away what
// the fighter does without. The opponent's gauge draws HP in "GageAll" instead of the quest's bar, so each style's
// nodes are optional and `hpBar` is the one that the gauge has.
struct FieldGaugeView : View<FieldGaugeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_HPGage", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_HPGage_Boss", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_HPGage_PvP", ""}};
  explicit FieldGaugeView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  // The quest's style; none on the opponent's gauge.
  Ref<CguiReplaceSpriteCtrl> HPGage_Base = BindOptional<CguiReplaceSpriteCtrl>("HPGage_Base");
  Ref<ui::Image> HpGage = BindOptional<ui::Image>("HpGage");
  Ref<CguiReplaceSpriteCtrl> HpGageSprite = BindOptional<CguiReplaceSpriteCtrl>("HpGage");
  Ref<Node> HpGage_Break = BindOptional("HpGage_Break");
  Ref<CguiImageCtrl> Icon_Atr = BindOptional<CguiImageCtrl>("Icon_Atr");
  // The opponent's style; none on a quest's gauge.
  Ref<CguiReplaceSpriteCtrl> GageAllBase = BindOptional<CguiReplaceSpriteCtrl>("GageAll/Base");
  Ref<ui::Image> GageAllHpGage = BindOptional<ui::Image>("GageAll/HpGage");
  Ref<CguiReplaceSpriteCtrl> GageAllHpGageSprite = BindOptional<CguiReplaceSpriteCtrl>("GageAll/HpGage");
  Ref<CguiImageCtrl> GageAllIcon_Atr = BindOptional<CguiImageCtrl>("GageAll/Icon_Atr");
  Ref<ui::Image> hpBar = HpGage ? HpGage : GageAllHpGage;

  Ref<ui::Image> HpGage_UnHeal = Bind<ui::Image>("HpGage_UnHeal");
  // The MP gauge of an enemy or an opponent.
  Ref<Node> Enemy_KpGage = Bind("Enemy_KpGage");
  Ref<ui::Image> kpBar = Bind<ui::Image>("Enemy_KpGage/KpGage");
  Ref<AEImage> kpAE = Bind<AEImage>("Enemy_KpGage/AEImage_Eff");
  Ref<Node> kpLock = Bind("Enemy_KpGage/Mark_Lock");
  Ref<Node> kpNoMP = Bind("Enemy_KpGage/NotHeal");
  Ref<AEImage> kpNoMPAE = Bind<AEImage>("Enemy_KpGage/NotHeal/AEImage_NotHeal");
  Ref<Node> kpDbl = Bind("KpgageAll_MPdouble");
  Ref<Node> Kpgage_Gage_MPdouble = Bind("KpgageAll_MPdouble/Kpgage_Gage_MPdouble");
  Ref<ui::Image> Kpgage_Gage_MPdoubleBar = Bind<ui::Image>("KpgageAll_MPdouble/Kpgage_Gage_MPdouble");
  Ref<AEImage> AEImage_MAX_MPdouble = Bind<AEImage>("KpgageAll_MPdouble/AEImage_MAX_MPdouble");
  Ref<CguiReplaceAECtrl> AEImage_MAX_MPdoubleClips = Bind<CguiReplaceAECtrl>("KpgageAll_MPdouble/AEImage_MAX_MPdouble");
  Ref<Node> touchGage = Bind("TouchCollision");
  // The status row, where set-up puts the slots "Stat0" to "Stat3".
  Ref<Node> statIcon = Bind("BadStatusInfo_Enemy");
  Ref<CguiReplaceSpriteCtrl> tagMark = Bind<CguiReplaceSpriteCtrl>("Current");
  Ref<CguiAECtrl> tagMarkAE = Bind<CguiAECtrl>("Current/AEImage_CurrentTarget");
  Ref<CguiReplaceAECtrl> tagMarkClips = Bind<CguiReplaceAECtrl>("Current/AEImage_CurrentTarget");
  Ref<AEImage> dmgAE = Bind<AEImage>("AEImage_PvPDamage");
  Ref<CguiAECtrl> AEImage_EnemyEscape = Bind<CguiAECtrl>("AEImage_EnemyEscape");
  Ref<Node> AEImage_EnemyReflect = Bind("AEImage_EnemyReflect");
  // The notice lanes, where set-up puts a notice each.
  Ref<Node> Null_StatusInfo_Up = Bind("Null_StatusInfo_Up");
  Ref<Node> Null_StatusInfo_Down = Bind("Null_StatusInfo_Down");
};

// The battle's one pop-up line, which moves between its two places.
struct PopUpView : View<PopUpView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_PopUpInfo", ""}};
  explicit PopUpView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<ExAnimator> anim = Bind<ExAnimator>("");
  Ref<ui::SizeFitter> fitter = Bind<ui::SizeFitter>("");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Fnt_Info/Txt_Info");
  Ref<CguiButtonCtrl> Btn_Close = Bind<CguiButtonCtrl>("Fnt_Info/Btn_Close");
};

// The marks of each kind that an arts card adds; a plain card has none.
struct ArtsMarksView : View<ArtsMarksView> {
  using View::View;
  Ref<Node> OrderPlus = BindOptional("OrderPlus");
  Ref<Node> OrderPlus_Tokui = BindOptional("OrderPlus/OrderPlus_Tokui");
  Ref<Node> OrderPlus_Tameru = BindOptional("OrderPlus/OrderPlus_Tameru");
  Ref<CguiTextCtrl> OrderPlus_TameruNum = BindOptional<CguiTextCtrl>("OrderPlus/OrderPlus_Tameru/Num_Kp");
  Ref<Node> OrderPlus_Yasei = BindOptional("OrderPlus/OrderPlus_Yasei");
  Ref<CguiReplaceSpriteCtrl> OrderPlus_YaseiMark =
      BindOptional<CguiReplaceSpriteCtrl>("OrderPlus/OrderPlus_Yasei/Mark_Condition");
};

// An order card in a member's hand on its slot ("Battle_OrderDeck_*").
struct HandCardView : View<HandCardView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_OrderDeck_Tokui", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Tameru", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Yasei", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderDeck_Unknown", ""}};
  explicit HandCardView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  // Deals in from 0 to 0.9 s, leaves from 2 s to its end.
  Ref<AEImage> ae = Bind<AEImage>("AEImage");
  Ref<Node> BaseAll = Bind("BaseAll");
  Ref<ui::Image> Base = Bind<ui::Image>("BaseAll/Base");
  Ref<ui::Image> MaskInaudible = Bind<ui::Image>("BaseAll/MaskInaudible");
  Ref<CguiTextCtrl> Num_Kp = Bind<CguiTextCtrl>("BaseAll/Num_Kp");
  Ref<CguiReplaceSpriteCtrl> Mark_Condition = Bind<CguiReplaceSpriteCtrl>("BaseAll/Mark_Condition");
  // Everything on the face: a silenced member's card shows the mask alone, any other card all but the mask.
  std::vector<Ref<Node>> faceParts = BaseAll ? BaseAll->Children() : std::vector<Ref<Node>>{};
  // The chain hint and the silence notice.
  Ref<AEImage> AEImage_Accent = Bind<AEImage>("AEImage_Accent");
  Ref<CguiAECtrl> AEImage_InfoSilence = Bind<CguiAECtrl>("AEImage_InfoSilence");
};

// An order card as it is offered and in the row of chosen cards ("Battle_Order_*"); the arts card adds its marks.
struct SelectCardView : View<SelectCardView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_Order_Tokui", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Tameru", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Yasei", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Arts", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_Order_Unknown", ""}};
  explicit SelectCardView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("Icon_Chara");
  Ref<ui::Image> Base = Bind<ui::Image>("Base");
  Ref<ui::Image> MaskInaudible = Bind<ui::Image>("Base/MaskInaudible");
  Ref<ui::Image> BaseAdd = Bind<ui::Image>("Base/BaseAdd");
  Ref<Node> Mark_Plus = Bind("Base/Mark_Plus");
  Ref<AEImage> BaseAE = Bind<AEImage>("Base/AEImage");
  Ref<CguiTextCtrl> Num_Kp = Bind<CguiTextCtrl>("Base/Num_Kp");
  Ref<CguiReplaceSpriteCtrl> Mark_Condition = Bind<CguiReplaceSpriteCtrl>("Base/Mark_Condition");
  ArtsMarksView marks = BindView<ArtsMarksView>("");
  // What lies on the face besides its clip: a silenced member's card shows the mask alone, any other all but the mask.
  std::vector<Ref<Node>> faceParts = Base ? Base->GetNode().Children() : std::vector<Ref<Node>>{};
  Ref<Node> AEImage_Paralysis = Bind("AEImage_Paralysis");
  Ref<AEImage> AEImage_Paralysis_Flame = Bind<AEImage>("AEImage_Paralysis_Flame");
  Ref<Node> AEImage_Silence = Bind("AEImage_Silence");
  // A tactics card has no cancel button.
  Ref<Node> Null_Btn_Cancel = BindOptional("Null_Btn_Cancel");
  Ref<CguiButtonCtrl> Battle_Btn_OrderCancel = BindOptional<CguiButtonCtrl>("Null_Btn_Cancel/Battle_Btn_OrderCancel");
};

// An order card in the row of cards being played ("Battle_OrderMini_*"); the arts card adds its marks.
struct ActionCardView : View<ActionCardView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/Battle_OrderMini_Tokui", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderMini_Tameru", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderMini_Yasei", ""},
                                          {"SceneBattle/GUI/Prefab/Battle_OrderMini_Arts", ""}};
  explicit ActionCardView(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("Icon_Chara");
  Ref<CguiTextCtrl> Num_Kp = Bind<CguiTextCtrl>("Num_Kp");
  Ref<CguiReplaceSpriteCtrl> Mark_Condition = Bind<CguiReplaceSpriteCtrl>("Mark_Condition");
  Ref<Node> Mark_Plus = Bind("Mark_Plus");
  ArtsMarksView marks = BindView<ArtsMarksView>("");
  // The clip that a layout may give the card, played as the card's command starts.
  Ref<AEImage> clip = BindOptional<AEImage>("AEImage");
};

}  // namespace battle
