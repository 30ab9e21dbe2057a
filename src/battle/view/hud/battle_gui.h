// The battle screen's widget holders: the HUD over the field (GUI), the menu window (MenuGUI) and a member's
// information window (InfoGUI). Each binds its template's nodes once, when the scene builds its panels, and names every
// node that its template lacks in one error; the parts of the screen then read the fields and never search. The nodes
// that the screen's parts reach below a widget at run time (a slot card's gauges, a pop-up's icon, a banner's texts)
// are part views here too, bound with their widget.
#pragma once

#include <array>
#include <vector>

#include "battle/view/hud/banner_labels.h"
#include "core/animation/ex_animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/effects/material_effects.h"
#include "ui/effects/text_effects.h"
#include "ui/effects/tweens.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/record_view.h"

namespace battle {

// A member's waiting-skill mark on its deck slot ("Card/Btn_StaySkill"): the node that a touch finds, and its parts.
struct WaitMarkView : View<WaitMarkView> {
  using View::View;
  Ref<CguiReplaceSpriteCtrl> BaseImage = Bind<CguiReplaceSpriteCtrl>("BaseImage");
  Ref<CguiTextCtrl> Txt_StaySkill = Bind<CguiTextCtrl>("Txt_StaySkill");
  Ref<CguiGradientCtrl> Txt_StaySkillGradient = Bind<CguiGradientCtrl>("Txt_StaySkill");
  Ref<Node> Img_Mugen = Bind("Img_Mugen");
  Ref<Node> Mark_Lock_StaySkill = Bind("Mark_Lock_StaySkill");
};

// A counter whose gradations are effects of its label, one enabled at a time.
struct GradedTextView : View<GradedTextView> {
  using View::View;
  Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("");
  std::vector<Ref<GradationText>> effects = root->GetAll<GradationText>();
};

// A party slot's card ("Chara0N/Card"): what the deck shows of its member.
struct SlotCardView : View<SlotCardView> {
  using View::View;
  Ref<Node> Cover = Bind("Cover");
  // The member's portrait, which fills the card's window until the slot's camera draws the member there.
  Ref<CguiRawImageCtrl> Waiting = Bind<CguiRawImageCtrl>("Waiting");
  Ref<Node> Frame = Bind("Frame");
  Ref<Node> OrderCard = Bind("OrderCard");
  // Where a dealt card sits.
  Ref<Node> OrderCard_AECtrl = Bind("OrderCard/OrderCard_AECtrl");
  // The member's wild-power bonus: its text, its plus sign and its pulsing mark, with one tween a level.
  Ref<CguiTextCtrl> Num_Yasei = Bind<CguiTextCtrl>("Num_Yasei");
  Ref<CguiTextCtrl> Txt_Plus = Bind<CguiTextCtrl>("Num_Yasei/Txt_Plus");
  Ref<CguiReplaceSpriteCtrl> Img_Kp = Bind<CguiReplaceSpriteCtrl>("Num_Yasei/Img_Kp");
  std::vector<Ref<uGUITweenScale>> Img_KpLevels =
      Img_Kp ? Img_Kp->GetNode().GetAll<uGUITweenScale>() : std::vector<Ref<uGUITweenScale>>{};
  Ref<Node> Status_GiveUp = Bind("Status_GiveUp");
  Ref<CguiTextCtrl> Status_Down = Bind<CguiTextCtrl>("Status_Down");
  Ref<ExAnimator> Icon_Atr = Bind<ExAnimator>("Icon_Atr");
  Ref<CguiReplaceSpriteCtrl> Mark_Enemy = Bind<CguiReplaceSpriteCtrl>("Icon_Atr/Mark_Enemy");
  Ref<CguiImageCtrl> Mark_EnemyImage = Bind<CguiImageCtrl>("Icon_Atr/Mark_Enemy");
  Ref<ExAnimator> HpGageAll = Bind<ExAnimator>("HpGageAll");
  Ref<CguiTextCtrl> Num_HPChange = Bind<CguiTextCtrl>("HpGageAll/Num_HPChange");
  Ref<CguiTextCtrl> Num_Hp = Bind<CguiTextCtrl>("HpGageAll/Num_Hp");
  Ref<ui::Image> HpGage = Bind<ui::Image>("HpGageAll/HpGage");
  Ref<ui::Image> HpGage_UnHeal = Bind<ui::Image>("HpGageAll/HpGage_UnHeal");
  Ref<Node> KpgageAll = Bind("KpgageAll");
  Ref<ui::Image> Kpgage_Gage = Bind<ui::Image>("KpgageAll/Kpgage_Gage");
  Ref<Node> Img_Line = Bind("KpgageAll/Img_Line");
  Ref<CguiTextCtrl> Num_Current = Bind<CguiTextCtrl>("KpgageAll/Img_Line/Num_Current");
  Ref<AEImage> AEImage_NotHeal = Bind<AEImage>("KpgageAll/AEImage_NotHeal");
  Ref<Node> Mark_Lock = Bind("KpgageAll/Mark_Lock");
  Ref<Node> KpgageAll_MPdouble = Bind("KpgageAll_MPdouble");
  Ref<Node> Kpgage_Gage_MPdouble = Bind("KpgageAll_MPdouble/Kpgage_Gage_MPdouble");
  Ref<Node> StatusAll = Bind("StatusAll");
  Ref<Node> Null_StatusInfo_Up = Bind("Null_StatusInfo_Up");
  Ref<Node> Null_StatusInfo_Down = Bind("Null_StatusInfo_Down");

  // What the card hides as a turn opens, until its member's state shows it: the status texts, the notice lanes and the
  // second MP gauge.
  std::array<Ref<Node>, 5> WaitingToBeShown() const {
    return {Status_GiveUp, Status_Down->GetNode(), Null_StatusInfo_Up, Null_StatusInfo_Down, KpgageAll_MPdouble};
  }
};

// A party slot of the deck ("DeckAll/Chara0N").
struct CharaSlotView : View<CharaSlotView> {
  using View::View;
  Ref<Node> TouchCollision = Bind("TouchCollision");
  SlotCardView Card = BindView<SlotCardView>("Card");
  WaitMarkView StaySkill = BindView<WaitMarkView>("Card/Btn_StaySkill");
  Ref<CguiAECtrl> CharaSelect = Bind<CguiAECtrl>("Card/AEImage_CharaSelect");
  Ref<CguiReplaceAECtrl> CharaSelectClips = Bind<CguiReplaceAECtrl>("Card/AEImage_CharaSelect");
};

// An arts-ready glow over a slot ("DeckAll/Eff_ArtsOK_Front0N" and its double twin), in its arts' colour.
struct ArtsGlowView : View<ArtsGlowView> {
  using View::View;
  Ref<AEImage> ae = Bind<AEImage>("");
  Ref<CguiReplaceAECtrl> clips = Bind<CguiReplaceAECtrl>("");
  Ref<Node> TouchCollision = Bind("TouchCollision");
};

// A waiting skill's pop-up ("StaySkill/AEImage_StaySkill0N"): the member's icon, the skill's front and the paralysis
// notice; the icon greys while the member is paralysed.
struct StaySkillView : View<StaySkillView> {
  using View::View;
  Ref<AEImage> ae = Bind<AEImage>("");
  Ref<Grayscale> grey = Bind<Grayscale>("");
  Ref<CguiRawImageCtrl> Icon_Chara = Bind<CguiRawImageCtrl>("Icon_Chara");
  Ref<AEImage> FrontAE = Bind<AEImage>("AEImage_StaySkill_Front");
  Ref<CguiAECtrl> Front = Bind<CguiAECtrl>("AEImage_StaySkill_Front");
  Ref<CguiReplaceAECtrl> FrontClips = Bind<CguiReplaceAECtrl>("AEImage_StaySkill_Front");
  Ref<CguiAECtrl> Paralysis = Bind<CguiAECtrl>("AEImage_Info_Paralysis");
};

// The chain banner's front layer and the chorus option that it shows.
struct ChainFrontView : View<ChainFrontView> {
  using View::View;
  Ref<CguiAECtrl> ae = Bind<CguiAECtrl>("");
  Ref<CguiReplaceSpriteCtrl> Img_Num = Bind<CguiReplaceSpriteCtrl>("ChorusOption/Base/Img_Num");
  Ref<CguiReplaceSpriteCtrl> Img_Flag = Bind<CguiReplaceSpriteCtrl>("ChorusOption/Base/Img_Flag");
  Ref<CguiTextCtrl> Txt_Option = Bind<CguiTextCtrl>("ChorusOption/Base/Txt/Txt_Option");
  Ref<CguiTextCtrl> Num_Option = Bind<CguiTextCtrl>("ChorusOption/Base/Txt/Num_Option");
};

// The arts title over a production: the member's and the arts' names.
struct PelkanoArtsView : View<PelkanoArtsView> {
  using View::View;
  Ref<CguiAECtrl> ae = Bind<CguiAECtrl>("");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Txt_CharaName");
  Ref<CguiTextCtrl> Txt_SkillName = Bind<CguiTextCtrl>("SkillName/Txt_SkillName");
};

// A chain counter ("AEImage_ChainCount" and the opponent's twin): its clips are named by the count, which its label
// shows beside the word.
struct ChainCountView : View<ChainCountView> {
  using View::View;
  Ref<CguiAECtrl> ae = Bind<CguiAECtrl>("");
  Ref<CguiReplaceAECtrl> clips = Bind<CguiReplaceAECtrl>("");
  Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Content/Num");
};

// A BEAT cut-in ("AEImage_OrederCutIn_R" and the opponent's twin): the banner and the move's name below its word.
struct BeatCutInView : View<BeatCutInView> {
  using View::View;
  Ref<CguiAECtrl> ae = Bind<CguiAECtrl>("AEImage");
  Ref<CguiTextCtrl> Txt_SkillName = Bind<CguiTextCtrl>("Base/Txt_SkillName");
};

// An ACTION cut-in ("AEImage_OrederCutIn_B" and the opponent's twin): the banner and the MP that the action gains.
// The gain and the MAX mark wait at their start until the banner loops and the gauge is full.
struct ActionCutInView : View<ActionCutInView> {
  using View::View;
  Ref<CguiAECtrl> ae = Bind<CguiAECtrl>("AEImage");
  Ref<Node> KpgageAll = Bind("Base/KpgageAll");
  Ref<ui::Image> Kpgage_Gage = Bind<ui::Image>("Base/KpgageAll/Kpgage_Gage");
  Ref<ui::Image> Kpgage_Add = Bind<ui::Image>("Base/KpgageAll/Kpgage_Add");
  Ref<Node> AEImage_NotHeal = Bind("Base/KpgageAll/AEImage_NotHeal");
  Ref<CguiAECtrl> AEImage_Plus = Bind<CguiAECtrl>("Base/AEImage_Plus");
  Ref<CguiTextCtrl> Num_KPPlus = Bind<CguiTextCtrl>("Base/AEImage_Plus/Num_KPPlus");
  Ref<CguiAECtrl> AEImage_MAX = Bind<CguiAECtrl>("Base/AEImage_MAX");
  Ref<Node> KpgageAll_MPdouble = Bind("Base/KpgageAll_MPdouble");
  Ref<ui::Image> Kpgage_Gage_MPdouble = Bind<ui::Image>("Base/KpgageAll_MPdouble/Kpgage_Gage_MPdouble");
  Ref<Node> AEImage_MAX_MPdouble = Bind("Base/AEImage_MAX_MPdouble");
};

// The coin notice of a PvP battle.
struct PvpCoinView : View<PvpCoinView> {
  using View::View;
  Ref<ExAnimator> anim = Bind<ExAnimator>("");
  Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Num");
  Ref<CguiGradientCtrl> NumGradient = Bind<CguiGradientCtrl>("Num");
  Ref<CguiRawImageCtrl> Icon_PvP = Bind<CguiRawImageCtrl>("Num/Icon_PvP");
  Ref<Node> PvPMode_x3 = Bind("PvPMode_x3");
};

// The HUD over the field ("GUI_BattleFront") is bound by part: each part of the screen binds what it shows under the
// HUD's root in a view of its own, and the HUD hands each view to the parts that show it.
inline constexpr const char* kBattleFrontTemplate = "SceneBattle/GUI/Prefab/GUI_BattleFront";

// The master skill's button, its note and its cut-in.
struct MasterSkillView : View<MasterSkillView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> PlayerSkill = Bind("PlayerSkill");
  Ref<AEImage> PlayerSkillAE = Bind<AEImage>("PlayerSkill/AEImage");
  Ref<CguiButtonCtrl> BtnPlayerSkill = Bind<CguiButtonCtrl>("PlayerSkill/PlayerSkill/Btn_PlayerSkill");
  Ref<CguiReplaceSpriteCtrl> IconPlayerSkill =
      Bind<CguiReplaceSpriteCtrl>("PlayerSkill/PlayerSkill/Btn_PlayerSkill/BaseImage/Icon_PlayerSkill");
  Ref<CguiTextCtrl> RemPlayerSkill = Bind<CguiTextCtrl>("PlayerSkill/PlayerSkill/Btn_PlayerSkill/BaseImage/Num_Act");
  Ref<CguiTextCtrl> LvPlayerSkill = Bind<CguiTextCtrl>("PlayerSkill/PlayerSkill/Btn_PlayerSkill/BaseImage/Num_Lv");
  Ref<Node> PlayerSkillBan = Bind("PlayerSkill/PlayerSkill/Btn_PlayerSkill/AEImage_MarkBan");
  Ref<ExAnimator> InfoPlayerSkill = Bind<ExAnimator>("Info_PlayerSkill");
  Ref<CguiTextCtrl> InfoPlayerSkillName = Bind<CguiTextCtrl>("Info_PlayerSkill/Img_NameBase/Txt_SkillName");
  Ref<CguiTextCtrl> InfoPlayerSkillInfo = Bind<CguiTextCtrl>("Info_PlayerSkill/Txt_Info");
  Ref<CguiTextCtrl> NumPlayerSkill = Bind<CguiTextCtrl>("Info_PlayerSkill/Num_Times");
  Ref<CguiButtonCtrl> BtnInfoSkill = Bind<CguiButtonCtrl>("Info_PlayerSkill/Btn_OK");
  Ref<Node> AnimPlayerSkill = Bind("Anim_PlayerSkillCutIn");
  Ref<AEImage> AnimPlayerSkillAE = Bind<AEImage>("Anim_PlayerSkillCutIn/AEImage");
  Ref<CguiTextCtrl> AnimPlayerSkillName = Bind<CguiTextCtrl>("Anim_PlayerSkillCutIn/Img_NameBase/Txt_SkillName");
};

// The deck: one slot, arts glow and double glow per party position, the deck's motion, the rows of chosen and of
// playing cards, and the place where unused cards and chain marks wait.
struct DeckView : View<DeckView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> DeckAll = Bind("DeckAll");
  std::vector<CharaSlotView> Chara = BindViews<CharaSlotView>("DeckAll/Chara0");
  std::vector<ArtsGlowView> EffArtsOk = BindViews<ArtsGlowView>("DeckAll/Eff_ArtsOK_Front0");
  std::vector<ArtsGlowView> EffArtsOkDbl = BindViews<ArtsGlowView>("DeckAll/Eff_MPdouble_ArtsOK_Front0");
  Ref<AEImage> DeckAllAE = Bind<AEImage>("DeckAll/AEImage_CardCtr");
  Ref<CguiReplaceAECtrl> DeckAllClips = Bind<CguiReplaceAECtrl>("DeckAll/AEImage_CardCtr");
  Ref<Node> SelectCard = Bind("CardDone_Center");
  Ref<ExAnimator> AnimSelectCard = Bind<ExAnimator>("CardDone_Center");
  Ref<Node> ActionCard = Bind("CardDone_Top");
  Ref<ExAnimator> AnimActionCard = Bind<ExAnimator>("CardDone_Top");
  Ref<Node> OrderCard = Bind("OrderCard");
};

// The extra-action gauge and the card counter.
struct ActGaugeView : View<ActGaugeView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> ActInfoAll = Bind("ActInfoAll");
  Ref<Node> ActGageBase = Bind("ActInfoAll/ActGage_Base");
  Ref<CguiImageCtrl> ActGageGage = Bind<CguiImageCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage");
  Ref<CguiImageCtrl> ActGageGageAdd = Bind<CguiImageCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage_Add");
  Ref<CguiImageCtrl> ActGageGageAdd2 = Bind<CguiImageCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage_Add2");
  std::vector<Ref<CguiReplaceSpriteCtrl>> ActGageSprites{
      Bind<CguiReplaceSpriteCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage"),
      Bind<CguiReplaceSpriteCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage_Add"),
      Bind<CguiReplaceSpriteCtrl>("ActInfoAll/ActGage_Base/ActGage_Gage_Add2")};
  Ref<Node> ActGageGageFlash = Bind("ActInfoAll/ActGage_Base/AEImage_GageFlash");
  Ref<CguiTextCtrl> NumActBefore = Bind<CguiTextCtrl>("ActInfoAll/ActGage_Base/Num_Act_Before");
  Ref<CguiTextCtrl> NumActAfter = Bind<CguiTextCtrl>("ActInfoAll/ActGage_Base/Num_Act_After");
  Ref<CguiGradientCtrl> NumActBeforeGradient = Bind<CguiGradientCtrl>("ActInfoAll/ActGage_Base/Num_Act_Before");
  Ref<CguiGradientCtrl> NumActAfterGradient = Bind<CguiGradientCtrl>("ActInfoAll/ActGage_Base/Num_Act_After");
  Ref<Node> TouchActGage = Bind("ActInfoAll/ActGage_Base/TouchCollision");
  Ref<ui::CanvasGroup> ActInfo = Bind<ui::CanvasGroup>("ActInfoAll/ActInfo");
  GradedTextView NumUseBefore = BindView<GradedTextView>("ActInfoAll/ActInfo/Num_Use_Before");
  GradedTextView NumUseAfter = BindView<GradedTextView>("ActInfoAll/ActInfo/Num_Use_After");
  Ref<AEImage> ActGageAE = Bind<AEImage>("ActInfoAll/AEImage_ActGage");
  Ref<CguiReplaceAECtrl> ActGageClips = Bind<CguiReplaceAECtrl>("ActInfoAll/AEImage_ActGage");
  Ref<CguiTextCtrl> ActGageExtra = Bind<CguiTextCtrl>("ActInfoAll/ExtraPoint");
  Ref<ExAnimator> ActGageExtraAnim = Bind<ExAnimator>("ActInfoAll/ExtraPoint");
  Ref<AEImage> ActInfoBackAE = Bind<AEImage>("ActInfoAll/AEImage_ActLight_Back");
  Ref<AEImage> ActInfoFrontAE = Bind<AEImage>("ActInfoAll/AEImage_ActLight_Front");
  Ref<Node> ActGageBan = Bind("ActInfoAll/AEImage_MarkBan");
};

// The command bar: the counters (wave, turn, wild-power total, the card texts) and the switches.
struct CommandBarView : View<CommandBarView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> TimeAll = Bind("TimeAll");
  Ref<Node> MenuAll = Bind("MenuAll");
  Ref<CguiToggleButtonCtrl> BtnAuto = Bind<CguiToggleButtonCtrl>("MenuAll/Btn_Auto");
  Ref<Node> BtnAutoLock = Bind("MenuAll/Btn_Auto/Mark_Lock");
  Ref<CguiTextCtrl> BtnAutoTxt = Bind<CguiTextCtrl>("MenuAll/Btn_Auto/BaseImage/Txt");
  Ref<CguiColorCtrl> BtnAutoTxtColors = Bind<CguiColorCtrl>("MenuAll/Btn_Auto/BaseImage/Txt");
  Ref<ExAnimator> AnimAutoInfo = Bind<ExAnimator>("TimeAll/PopUpInfo");
  Ref<CguiTextCtrl> AnimAutoInfoTxt = Bind<CguiTextCtrl>("TimeAll/PopUpInfo/Txt");
  Ref<Node> BtnAutoBan = Bind("MenuAll/Btn_Auto/AEImage_MarkBan");
  Ref<Node> BtnAutoLamp = Bind("MenuAll/Btn_Auto/AEImage_AutLamp");
  Ref<CguiToggleButtonCtrl> BtnFast = Bind<CguiToggleButtonCtrl>("MenuAll/Btn_Fast");
  Ref<CguiButtonCtrl> BtnMenu = Bind<CguiButtonCtrl>("MenuAll/Btn_Menu");
  Ref<CguiTextCtrl> NumYaseiTotal = Bind<CguiTextCtrl>("TimeAll/YaseiInfo/Num_Yasei_Total");
  Ref<CguiReplaceSpriteCtrl> NumYaseiCondition =
      Bind<CguiReplaceSpriteCtrl>("TimeAll/YaseiInfo/Num_Yasei_Total/Img_Condition");
  Ref<CguiTextCtrl> numWave = Bind<CguiTextCtrl>("TimeAll/Num_Wave");
  Ref<CguiTextCtrl> numTurn = Bind<CguiTextCtrl>("TimeAll/Num_Turn");
  Ref<CguiTextCtrl> CardInfo = Bind<CguiTextCtrl>("TimeAll/CardInfo");
  Ref<CguiTextCtrl> CardInfoV = Bind<CguiTextCtrl>("TimeAll/CardInfoV");
};

// The plasm share over the field as the command phase shares the wild power.
struct PlasmShareView : View<PlasmShareView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> PlasmShare = Bind("AEImage_PlasmShare");
  Ref<CguiAECtrl> PlasmShareCmnAE = Bind<CguiAECtrl>("AEImage_PlasmShare/AEImage_PlasmShare_Cmn");
  std::vector<Ref<AEImage>> PlasmShareAE = BindList<AEImage>("AEImage_PlasmShare/AEImage_PlasmShare");
};

// The turn and wave banners, the one-shot banners of the battle's start and end, and the field's fade and caution.
struct BannersView : View<BannersView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> AnimTurn = Bind("Anim_Turn");
  Ref<AEImage> AnimTurnAE = Bind<AEImage>("Anim_Turn/AEImage");
  Ref<CguiReplaceSpriteCtrl> AnimNumTurn1 = Bind<CguiReplaceSpriteCtrl>("Anim_Turn/Num_Turn/Num_Turn01");
  Ref<CguiReplaceSpriteCtrl> AnimNumTurn2 = Bind<CguiReplaceSpriteCtrl>("Anim_Turn/Num_Turn/Num_Turn02");
  Ref<Node> AnimTurnAct = Bind("Anim_Turn/ActGageInfo");
  Ref<AEImage> AnimTurnActAE = Bind<AEImage>("Anim_Turn/ActGageInfo/AEImage");
  Ref<CguiTextCtrl> AnimNumTurnAct = Bind<CguiTextCtrl>("Anim_Turn/ActGageInfo/ActGageInfo/Num_ActGage");
  Ref<Node> AnimWave = Bind("Anim_Wave");
  Ref<AEImage> AnimWaveAE = Bind<AEImage>("Anim_Wave/AEImage");
  Ref<CguiReplaceSpriteCtrl> AnimNumWaveC1 = Bind<CguiReplaceSpriteCtrl>("Anim_Wave/WaveAll/Num_Wave_Current01");
  Ref<CguiReplaceSpriteCtrl> AnimNumWaveC2 = Bind<CguiReplaceSpriteCtrl>("Anim_Wave/WaveAll/Num_Wave_Current02");
  Ref<CguiReplaceSpriteCtrl> AnimNumWaveM1 = Bind<CguiReplaceSpriteCtrl>("Anim_Wave/WaveAll/Num_Wave_Max01");
  Ref<CguiReplaceSpriteCtrl> AnimNumWaveM2 = Bind<CguiReplaceSpriteCtrl>("Anim_Wave/WaveAll/Num_Wave_Max02");
  Ref<AEImage> RareInAE = Bind<AEImage>("AEImage_RareEnemyIn");
  Ref<AEImage> BossInAE = Bind<AEImage>("AEImage_BossIn");
  Ref<AEImage> BattleStartAE = Bind<AEImage>("AEImage_BattleStart");
  BannerView BattleStart = BindView<BannerView>("AEImage_BattleStart");
  Ref<AEImage> ResultAE = Bind<AEImage>("AEImage_Result");
  BannerView Result = BindView<BannerView>("AEImage_Result");
  // Huge enemies' white fade, and the captain's absence.
  Ref<CguiAECtrl> HugeFadeAE = Bind<CguiAECtrl>("AEImage_WhiteFade");
  Ref<CguiAECtrl> CaptainCautionAE = Bind<CguiAECtrl>("AEImage_Caution");
};

// The chain banner's two layers and the chain counters of the party and of the opponent.
struct ChainView : View<ChainView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  ChainFrontView ChainFront = BindView<ChainFrontView>("AEImage_Chain_Front");
  Ref<CguiAECtrl> ChainFrontAE = ChainFront.ae;
  // The chain banner, which holds its back layer.
  Ref<Node> ChainBack = Bind("AEImage_Chain_Back");
  Ref<CguiAECtrl> ChainBackAE = Bind<CguiAECtrl>("AEImage_Chain_Back/AEImage");
  ChainCountView ChainCount = BindView<ChainCountView>("AEImage_ChainCount");
  Ref<CguiAECtrl> ChainCountAE = ChainCount.ae;
  ChainCountView PvpChainCount = BindView<ChainCountView>("AEImage_ChainCount_PvPEnemy");
  Ref<CguiAECtrl> PvpChainCountAE = PvpChainCount.ae;
};

// The turn's cut-ins: the arts title with its fade, and each side's BEAT, ACTION and TRY banners.
struct CutInsView : View<CutInsView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  PelkanoArtsView PelkanoArts = BindView<PelkanoArtsView>("AEImage_PelkanoArtsAuth");
  Ref<CguiAECtrl> PelkanoArtsAE = PelkanoArts.ae;
  Ref<CguiAECtrl> PelkanoFadeAE = Bind<CguiAECtrl>("AEImage_PelkanoArtsAuth_Fade");
  BeatCutInView BeatAct = BindView<BeatCutInView>("AEImage_OrederCutIn_R");
  Ref<CguiAECtrl> BeatActAE = BeatAct.ae;
  ActionCutInView ActionAct = BindView<ActionCutInView>("AEImage_OrederCutIn_B");
  Ref<CguiAECtrl> ActionActAE = ActionAct.ae;
  Ref<Node> TryAct = Bind("AEImage_OrederCutIn_G");
  Ref<CguiAECtrl> TryActAE = Bind<CguiAECtrl>("AEImage_OrederCutIn_G/AEImage");
  // Set when the HUD is prepared: the play-in time of TryActAE's animation after its MAX type has played.
  float TryActMove = 0;
  Ref<CguiAECtrl> TryActPlasmAE = Bind<CguiAECtrl>("AEImage_OrederCutIn_G/AEImage_TryPlasmUp");
  BeatCutInView PvpBeatAct = BindView<BeatCutInView>("AEImage_OrederCutIn_R_PvPEnemy");
  Ref<CguiAECtrl> PvpBeatActAE = PvpBeatAct.ae;
  ActionCutInView PvpActionAct = BindView<ActionCutInView>("AEImage_OrederCutIn_B_PvPEnemy");
  Ref<CguiAECtrl> PvpActionActAE = PvpActionAct.ae;
  Ref<Node> PvpTryAct = Bind("AEImage_OrederCutIn_G_PvPEnemy");
  Ref<CguiAECtrl> PvpTryActAE = Bind<CguiAECtrl>("AEImage_OrederCutIn_G_PvPEnemy/AEImage");

  // The holders of the cut-ins, the party's and then the opponent's, which the turn shows and hides.
  std::array<Ref<Node>, 6> CutIns() const {
    return {BeatAct.root, ActionAct.root, TryAct, PvpBeatAct.root, PvpActionAct.root, PvpTryAct};
  }
};

// The waiting skills' and the scheduled skills' pop-ups of both sides.
struct SkillPopUpsView : View<SkillPopUpsView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  std::vector<StaySkillView> StaySkill = BindViews<StaySkillView>("StaySkill/AEImage_StaySkill0");
  // A HUD without the node has no scheduled skills of its own side.
  std::vector<StaySkillView> ScheduledSkillListAE =
      BindOptionalViews<StaySkillView>("ScheduledSkill/AEImage_ScheduledSkill0");
  std::vector<StaySkillView> EnemyScheduledSkillListAE =
      BindViews<StaySkillView>("EnemyScheduledSkill/AEImage_ScheduledSkill0");
  Ref<Node> EnemyScheduledSkill = Bind("EnemyScheduledSkill");
  std::vector<StaySkillView> PvpStaySkill = BindViews<StaySkillView>("StaySkill_PvPEnemy/AEImage_StaySkill0");
  Ref<Node> PvpStaySkillGroup = Bind("StaySkill_PvPEnemy");
};

// The notices' places: the notes of a long press, and the anchors of the pop-up lines, the player's and the others'.
struct NoticesView : View<NoticesView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<ExAnimator> ArtsInfo = Bind<ExAnimator>("TapInfo_PelkanoMiracle");
  Ref<ExAnimator> StatInfo = Bind<ExAnimator>("TapInfo_BattleStatus");
  Ref<Node> PopUpInfoCard = Bind("Null_PopUpInfo_Card");
  Ref<Node> PopUpInfoAction = Bind("Null_PopUpInfo_Action");
};

// Training and PvP training: the mission banner, the score holders with their rows, the PvP training score and the
// coin notice of a PvP battle.
struct TrainingView : View<TrainingView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<AEImage> TrainingMissionAE1 = Bind<AEImage>("AEImage_Training_MissionClear/Bg");
  Ref<AEImage> TrainingMissionAE2 = Bind<AEImage>("AEImage_Training_MissionClear/MissionClear");
  Ref<Node> TrainingScoreLAll = Bind("Training_ScoreL");
  Ref<Node> TrainingScoreRAll = Bind("Training_ScoreR");
  Ref<ui::HorizontalLayout> TrainingScoreL = Bind<ui::HorizontalLayout>("Training_ScoreL/ScoreAll");
  Ref<ui::HorizontalLayout> TrainingScoreR = Bind<ui::HorizontalLayout>("Training_ScoreR/ScoreAll");
  std::vector<Ref<CguiTextCtrl>> TrainingScoreDigitsL = BindList<CguiTextCtrl>("Training_ScoreL/ScoreAll/Num_Score");
  std::vector<Ref<CguiTextCtrl>> TrainingScoreDigitsR = BindList<CguiTextCtrl>("Training_ScoreR/ScoreAll/Num_Score");
  Ref<CguiTextCtrl> PvpTrainingScore = Bind<CguiTextCtrl>("TimeAll/PvpTrainingScore");
  Ref<CguiTextCtrl> PvpTrainingScoreV = Bind<CguiTextCtrl>("TimeAll/PvpTrainingScoreV");
  PvpCoinView PvpCoin = BindView<PvpCoinView>("PvP_CutInInfo_Get");
  Ref<ExAnimator> PvpCoinGet = PvpCoin.anim;
};

// The tactics: the skill's button, the banners of the duel's start, attack and end, and its plasm score.
struct TacticsView : View<TacticsView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<Node> TacticsSkill = Bind("TacticsSkill");
  Ref<CguiAECtrl> TacticsSkillAE = Bind<CguiAECtrl>("TacticsSkill/AEImage");
  Ref<CguiReplaceSpriteCtrl> IconTacticsSkill =
      Bind<CguiReplaceSpriteCtrl>("TacticsSkill/TacticsSkill/BaseImage/Icon_TactiksSkill");
  Ref<AEImage> TacticsPlasmScoreAE = Bind<AEImage>("AEImage_Tactics_PlasmScore");
  // The digits of each side's plasm total on the duel's score banner, hundreds first.
  std::array<Ref<CguiTextCtrl>, 3> TacticsPlasmOwn{Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Own01"),
                                                   Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Own02"),
                                                   Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Own03")};
  std::array<Ref<CguiTextCtrl>, 3> TacticsPlasmEnemy{
      Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Enemy01"),
      Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Enemy02"),
      Bind<CguiTextCtrl>("AEImage_Tactics_PlasmScore/PlasmScore_Enemy03")};
  Ref<AEImage> TacticsAttackAE = Bind<AEImage>("AEImage_Tactics_Attack");
  BannerView TacticsAttack = BindView<BannerView>("AEImage_Tactics_Attack");
  Ref<Node> Tactics = Bind("AEImage_Tactics");
  Ref<AEImage> TacticsAE = Bind<AEImage>("AEImage_Tactics/Bg");
  Ref<AEImage> TacticsPlayerAE = Bind<AEImage>("AEImage_Tactics/AEImage_OwnTactics");
  Ref<AEImage> TacticsVersusAE = Bind<AEImage>("AEImage_Tactics/AEImage_EnemyTactics");
  // The names of the two tactics, where the banners' look has them.
  Ref<CguiTextCtrl> TacticsPlayerTxt = BindOptional<CguiTextCtrl>("AEImage_Tactics/AEImage_OwnTactics/Txt");
  Ref<CguiTextCtrl> TacticsVersusTxt = BindOptional<CguiTextCtrl>("AEImage_Tactics/AEImage_EnemyTactics/Txt");
  Ref<AEImage> TacticsEndScoreAE = Bind<AEImage>("AEImage_TacticsEnd_ToalDmage");
  // Each side's score on the banner of a tactics duel's verdict.
  Ref<CguiTextCtrl> TacticsEndOwnNum = Bind<CguiTextCtrl>("AEImage_TacticsEnd_ToalDmage/OwnNum");
  Ref<CguiTextCtrl> TacticsEndEnemyNum = Bind<CguiTextCtrl>("AEImage_TacticsEnd_ToalDmage/EnemyNum");
};

// Tickling's start and result banners.
struct TickleView : View<TickleView> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  using View::View;
  Ref<CguiAECtrl> TickleStartAE = Bind<CguiAECtrl>("AEImage_Tickling_start");
  Ref<CguiAECtrl> TickleResultAE = Bind<CguiAECtrl>("AEImage_Tickling_result");
};

// SceneBattle's HUD over the field: only the list of its parts' views, bound once when the scene builds its panels,
// which names every node that the template lacks in one error. The field gauges bind their holders themselves.
struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{kBattleFrontTemplate, ""}};
  explicit GUI(Node& root);

 private:
  views::Gathering gathering_;

 public:
  MasterSkillView masterSkill = BindView<MasterSkillView>("");
  DeckView deck = BindView<DeckView>("");
  ActGaugeView actGauge = BindView<ActGaugeView>("");
  CommandBarView bar = BindView<CommandBarView>("");
  PlasmShareView plasmShare = BindView<PlasmShareView>("");
  BannersView banners = BindView<BannersView>("");
  ChainView chain = BindView<ChainView>("");
  CutInsView cutIns = BindView<CutInsView>("");
  SkillPopUpsView skillPopUps = BindView<SkillPopUpsView>("");
  NoticesView notices = BindView<NoticesView>("");
  TrainingView training = BindView<TrainingView>("");
  TacticsView tactics = BindView<TacticsView>("");
  TickleView tickle = BindView<TickleView>("");
};

// The back of the deck ("GUI_BattleBack"), drawn behind the slot cameras.
struct BackSlotView : View<BackSlotView> {
  using View::View;
  Ref<CguiRawImageCtrl> Bg = Bind<CguiRawImageCtrl>("Bg");
  Ref<Node> Blank = Bind("Blank");
  Ref<AEImage> Eff_ArtsOK_Back = Bind<AEImage>("Eff_ArtsOK_Back");
};
struct BackGUI : View<BackGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleBack", ""}};
  explicit BackGUI(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<Node> MAP_BOX = Bind("MAP_BOX");
  Ref<Node> DeckAll = Bind("DeckAll");
  std::vector<BackSlotView> Chara = BindViews<BackSlotView>("DeckAll/Chara0");
};

// What the battle menu shows of the battle, on the nodes of its template that bind them: the wave's caption and
// counter, the turn, and the missions' heading.
struct MenuValues {
  std::string waveCaption;
  std::string wave;
  std::string turn;
  std::string missionTitle;
  RECORD(waveCaption, wave, turn, missionTitle);
};
// A mission's row of the menu: whether it shows, its line, and its mark, which a training battle leaves out.
struct MissionRowValues {
  bool shown = false;
  std::string text;
  bool marked = false;
  RECORD(shown, text, marked);
};

// The battle menu ("GUI_BattleMenu_Window"), the field `menuGui` of the screen.
struct MenuGUI : View<MenuGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleMenu_Window", ""}};
  explicit MenuGUI(Node& root);

 private:
  views::Gathering gathering_;

 public:
  Ref<ExAnimator> anim = Bind<ExAnimator>("Base");
  Ref<CguiButtonCtrl> btnInfo = Bind<CguiButtonCtrl>("Base/Window/Box00/Btn_CharaInfo");
  Ref<CguiButtonCtrl> btnRetire = Bind<CguiButtonCtrl>("Base/Window/ButtonR");
  Ref<CguiButtonCtrl> btnCancel = Bind<CguiButtonCtrl>("Base/Window/ButtonL");
  Ref<CguiButtonCtrl> btnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
  RecordView<MenuValues> values = BindView<RecordView<MenuValues>>("");
  Ref<ui::HorizontalLayout> icnCharaBase = Bind<ui::HorizontalLayout>("Base/Window/Box00/Icon_Chara");
  std::vector<Ref<CguiRawImageCtrl>> icnChara = BindList<CguiRawImageCtrl>("Base/Window/Box00/Icon_Chara/Icon_Chara");
  // A mission's row.
  struct MissionRowView : View<MissionRowView> {
    using View::View;
    RecordView<MissionRowValues> values = BindView<RecordView<MissionRowValues>>("");
  };
  std::vector<MissionRowView> missionRows = BindViews<MissionRowView>("Base/Window/Box03/Mission");
};

// What the information window's status page shows of a member, on the nodes of its template that bind them: the level
// and bond gauges with their numbers and the bond's event bonus, the event's tag, and the seven stats, each with the
// board's and the event's bonuses where its box has them.
struct InfoStatusRecord {
  std::string level;
  float levelFill = 1;
  std::string bond;
  float bondFill = 1;
  std::string bondEvent;
  bool eventShown = false;
  std::string total, totalBoard;
  std::string yasei;
  std::string hp, hpBoard, hpEvent;
  std::string atk, atkBoard, atkEvent;
  std::string def, defBoard, defEvent;
  std::string avoid, avoidBoard;
  std::string pelkano;
  RECORD(level, levelFill, bond, bondFill, bondEvent, eventShown, total, totalBoard, yasei, hp, hpBoard, hpEvent, atk,
         atkBoard, atkEvent, def, defBoard, defEvent, avoid, avoidBoard, pelkano);
};
// The texts of a skill row: its kind, its name and its effect.
struct SkillRowTexts {
  std::string kind;
  std::string name;
  std::string info;
  RECORD(kind, name, info);
};

// A member's information window ("GUI_BattleMenu_CharaInfoWindow"), the field `infoGui` of the screen. Its icons are
// made under `icnChara` and the photo slots by whoever fills the window.
struct InfoGUI : View<InfoGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleMenu_CharaInfoWindow", ""}};
  explicit InfoGUI(Node& root);

 private:
  views::Gathering gathering_;

 public:
  // A photo slot: its holder, and the count that the window hides.
  struct PhotoSlot : View<PhotoSlot> {
    using View::View;
    Ref<Node> Icon_Photo = Bind("Icon_Photo");
    Ref<Node> Count = Bind("Count");
    // The empty slot's picture, and the frame of the photo whose details show.
    Ref<Node> BaseBlank = Bind("BaseBlank");
    Ref<Node> Current = Bind("Icon_Photo/Current");
  };

  Ref<ExAnimator> anim = Bind<ExAnimator>("All");
  Ref<CguiAECtrl> animAE = Bind<CguiAECtrl>("All/AEImage_WindowOpen");
  Ref<CguiButtonCtrl> btnClose = Bind<CguiButtonCtrl>("All/Btn_Close");
  Ref<CguiButtonCtrl> btnLeft = Bind<CguiButtonCtrl>("All/Btn_Yaji_Left");
  Ref<CguiButtonCtrl> btnRight = Bind<CguiButtonCtrl>("All/Btn_Yaji_Right");
  Ref<ui::Label> txtName = Bind<ui::Label>("All/Name/Txt_Name");
  Ref<Node> mrkHelper = Bind("All/Name/Mark_Friend");
  Ref<Node> icnCharaPlace = Bind("All/Left/Icon_Chara");
  std::vector<PhotoSlot> infPhoto = BindViews<PhotoSlot>("All/Left/Icon_Photo");
  Ref<Node> staPhoto = Bind("All/Left/CurrentInfo");
  Ref<CguiTabGroupCtrl> tabInfo = Bind<CguiTabGroupCtrl>("All/RightBase/TabGroup");
  Ref<Node> infStatus = Bind("All/RightBase/Info_Status");
  Ref<Node> infStatLv = Bind("All/RightBase/Info_Status/Box01/Base_Lv");
  Ref<Node> infStatPrm = Bind("All/RightBase/Info_Status/Box01/Parameter");
  Ref<Node> icnOrderCard = Bind("All/RightBase/Info_Status/Box02");
  Ref<Node> infSkill = Bind("All/RightBase/Info_Skill");
  Ref<ui::ScrollView> infSkillScroll = Bind<ui::ScrollView>("All/RightBase/Info_Skill/ScrollView");
  std::vector<Ref<Node>> scrSkill{
      Bind("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_01"),
      Bind("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_02"),
      Bind("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_03"),
      Bind("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_04"),
      Bind("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_05_kiseki")};
  Ref<Node> infBuff = Bind("All/RightBase/Info_BattleStatus");
  Ref<ORVFW::uGUI::ReuseScroll> scrBuff = Bind<ORVFW::uGUI::ReuseScroll>("All/RightBase/Info_BattleStatus/ScrollView");
  Ref<CguiAECtrl> closeAE = Bind<CguiAECtrl>("AEImage_Close");

  // What the window fills: the photo slots' parts, the photo panel, the status page's gauges and stats, the skill rows
  // and the note of an empty effect list.
  struct PhotoPanelView : View<PhotoPanelView> {
    using View::View;
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Txt_Name");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Txt_Info");
    std::vector<Ref<CguiTextCtrl>> Num_Param = {Bind<CguiTextCtrl>("Param01/Num_Param"),
                                                Bind<CguiTextCtrl>("Param02/Num_Param"),
                                                Bind<CguiTextCtrl>("Param03/Num_Param")};
  };
  // A stat's number, whose colour tells an event's bonus.
  struct StatView : View<StatView> {
    using View::View;
    Ref<CguiTextCtrl> Num = Bind<CguiTextCtrl>("Num");
  };
  // A row of the skill tab; only the miracle's has its card and its MP.
  struct SkillRowView : View<SkillRowView> {
    using View::View;
    RecordView<SkillRowTexts> texts = BindView<RecordView<SkillRowTexts>>("");
    Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
    Ref<CguiTextCtrl> Num_Mp = BindOptional<CguiTextCtrl>("Num_Mp");
    Ref<CguiReplaceSpriteCtrl> Icon_OrderCard = BindOptional<CguiReplaceSpriteCtrl>("Icon_OrderCard");
    Ref<Node> Disable = Bind("Disable");
    Ref<CguiTextCtrl> Txt_LockInfo = Bind<CguiTextCtrl>("Disable/Mark_Lock/Content/Txt_LockInfo");
  };
  PhotoPanelView photoPanel = BindView<PhotoPanelView>("All/Left/CurrentInfo");
  RecordView<InfoStatusRecord> status = BindView<RecordView<InfoStatusRecord>>("All/RightBase/Info_Status/Box01");
  // In the order total, wild release, HP, attack, defence, avoidance, wild point.
  std::vector<StatView> stats = {BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_Total"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_Yasei"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_HP"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_Atack"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_Guard"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_ArtsLv"),
                                 BindView<StatView>("All/RightBase/Info_Status/Box01/Parameter/Info_Pelkano")};
  std::vector<SkillRowView> skillRows = {
      BindView<SkillRowView>("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_01"),
      BindView<SkillRowView>("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_02"),
      BindView<SkillRowView>("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_03"),
      BindView<SkillRowView>("All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_04"),
      BindView<SkillRowView>(
          "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_Short_05_kiseki")};
  Ref<Node> buffNone = Bind("All/RightBase/Info_BattleStatus/Txt_None");
};

}  // namespace battle
