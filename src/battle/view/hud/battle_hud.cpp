/*
 * Puts up the battle's panels and keeps their widgets in step with the battle state. The
 * constructor first creates the panels and then sets their animations, because the second step
 * works through the views that the first one fills. Enabling the scene brings the widgets to rest
 * and fills them from the setup, the start of the fade shows the front and back panels, and
 * disabling the scene hides them. Update then redraws in a fixed order, with frame_ carrying what
 * one step finds to later steps and to the shares. Other methods stand outside that pass and
 * change one counter, icon queue, card or model when called.
 */
#include "battle/view/hud/battle_hud.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/command_rules.h"
#include "battle/flow/endings/ending_rules.h"
#include "battle/flow/setup_rules.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/hud/result_args_start.h"
#include "battle/view/production/cut_in_productions.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/templates/resources.h"
#include "render/chara/model_handle.h"
#include "render/layers/game_layers.h"
#include "render/production/auth_player.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace battle {
namespace {

using CanvasType = SceneManager::CanvasType;
using AmimeType = CguiAECtrl::AmimeType;

// An empty reference counts as not shown, so callers can ask about a part that may not exist, such
// as tutorialPanel.
bool Shown(const Ref<Node>& node) { return node && node->IsActive(); }
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->GetNode().IsActive();
}
// Unlike Shown, this needs a reference that is set. A Node is switched itself; for other parts the
// node that carries them is switched.
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if constexpr (std::is_same_v<T, Node>) {
    part->SetActive(shown);
  } else {
    part->GetNode().SetActive(shown);
  }
}

// Plays once from the start; `out` also sets the out point to the animation's length.
void Once(AEImage& ae, bool out) {
  ae.autoPlay = true;
  ae.playLoop = false;
  // Without `out` the out point stays where it was, which suits animations whose out point is
  // moved by other code, such as the player skill's in CommandBar.
  if (out) ae.SetPlayOutTime(ae.duration());
}
// Loops over the whole animation, with the component off until the code turns it on.
void LoopHidden(AEImage& ae) {
  ae.autoPlay = true;
  ae.playLoop = true;
  ae.SetPlayInTime(0);
  ae.SetPlayOutTime(ae.duration());
  ae.SetEnabled(false);
}
// Plays once over its full length on unscaled time, so a change of the battle's speed does not
// stretch or shorten it.
void Unscaled(AEImage& ae) {
  Once(ae, true);
  ae.IsUnscaledTime = true;
}
// From play time 0 to its out point.
void Restart(AEImage& ae) {
  // Rewound before the node is turned on, so the frame where the last run stopped does not come up
  // first.
  ae.SetPlayTime(0);
  ae.GetNode().SetActive(true);
}
// A member that cannot switch its waiting skill.
bool WaitLocked(const Chara& chr) {
  return IsStun(chr, false) || IsSleep(chr, false) || IsIce(chr, false) || IsImpatience(chr, false);
}

Node& Instantiate(std::string_view path) { return Resources::Instantiate(path); }

}  // namespace

// The order matters: PrepareGui dereferences guiData_, menuGui_ and infoGui_, which are empty
// until CreatePanels has run.
BattleHud::BattleHud(BattleSceneState& state, const BattleSetup& setup, const BattleCamera& camera)
    : state_(state), setup_(setup), camera_(camera) {
  CreatePanels();
  PrepareGui();
  // Added last, so whoever walks the views finds this one with its panels already in place.
  state_.view.Add(*this);
}

// The panels hang on canvases of the scene manager, not on this object, so they have to be
// destroyed by hand. An empty reference is skipped.
BattleHud::~BattleHud() {
  for (const Ref<Node>& panel : {frontPanel_, backPanel_, menuPanel_, infoPanel_, debugPanel_}) {
    if (panel) panel->Destroy();
  }
}

// Each prefab is hung on its canvas and a view is then built over it. The other methods
// dereference these views without a check, so all four must be filled here.
void BattleHud::CreatePanels() {
  Node& front = Instantiate("SceneBattle/GUI/Prefab/GUI_BattleFront");
  SceneManager::AddPanelByBaseCanvas(CanvasType::FRONT, front);
  frontPanel_ = front;
  guiData_.emplace(front);

  Node& back = Instantiate("SceneBattle/GUI/Prefab/GUI_BattleBack");
  SceneManager::AddPanelByBaseCanvas(CanvasType::BACK, back);
  backPanel_ = back;
  backGui_.emplace(back);

  // The windows lie under every other panel of the system canvas until they open.
  Node& info = Instantiate("SceneBattle/GUI/Prefab/GUI_BattleMenu_CharaInfoWindow");
  SceneManager::AddPanelByBaseCanvas(CanvasType::SYSTEM, info);
  // The menu and the debug panel are put first after this one, so each slips under the one before.
  // From the bottom the canvas ends up as debug, menu, info and then the other panels.
  info.SetAsFirstSibling();
  info.SetActive(false);
  infoPanel_ = info;
  infoGui_.emplace(info);

  Node& menu = Instantiate("SceneBattle/GUI/Prefab/GUI_BattleMenu_Window");
  SceneManager::AddPanelByBaseCanvas(CanvasType::SYSTEM, menu);
  menu.SetAsFirstSibling();
  menu.SetActive(false);
  menuPanel_ = menu;
  menuGui_.emplace(menu);

  // The debug window's place: an empty hidden panel under the windows, over the whole screen rather than its safe area.
  Node& debug = SceneManager::CreateEmptyPanelByBaseCanvas(CanvasType::SYSTEM, "GUI_BattleDebug_Window", false);
  debug.SetAsFirstSibling();
  debug.SetActive(false);
  debugPanel_ = debug;
}

// Sets what stays the same from battle to battle: play ranges, loops and sibling order. What a
// battle changes is set again by ResetWidgets, ShowStart and ShowSwitches.
void BattleHud::PrepareGui() {
  GUI& gui = *guiData_;
  Once(*gui.masterSkill.PlayerSkillAE, false);
  // The deck's animation neither starts by itself nor loops; it is held at one point of its play
  // time.
  gui.deck.DeckAllAE->playLoop = false;
  gui.deck.DeckAllAE->autoPlay = false;
  gui.deck.DeckAllAE->SetPlayTime(2.5F);
  for (ArtsGlowView& glow : gui.deck.EffArtsOk) LoopHidden(*glow.ae);
  for (ArtsGlowView& glow : gui.deck.EffArtsOkDbl) LoopHidden(*glow.ae);
  Once(*gui.actGauge.ActGageAE, false);
  Once(*gui.actGauge.ActInfoBackAE, false);
  Once(*gui.actGauge.ActInfoFrontAE, false);
  gui.deck.AnimSelectCard->defaultState.clear();
  gui.deck.AnimActionCard->defaultState.clear();
  Once(*gui.banners.AnimTurnAE, true);
  Once(*gui.banners.AnimTurnActAE, false);
  // Given the turn banner's length rather than its own. Both start together in ShowTurnBanner, and
  // CleanUpProductions takes both down when the turn banner ends, so the two have to last equally
  // long.
  gui.banners.AnimTurnActAE->SetPlayOutTime(gui.banners.AnimTurnAE->duration());
  Once(*gui.banners.AnimWaveAE, true);
  Once(*gui.masterSkill.AnimPlayerSkillAE, true);
  Once(*gui.banners.RareInAE, true);
  Once(*gui.banners.BossInAE, true);
  Once(*gui.banners.BattleStartAE, true);
  Once(*gui.banners.ResultAE, false);
  // The TRY banner's move: the play-in time that its whole animation leaves.
  gui.cutIns.TryActAE->PlayAnimation(AmimeType::MAX);
  gui.cutIns.TryActMove = gui.cutIns.TryActAE->GetImage().playInTime();
  for (std::vector<StaySkillView>* list : {&gui.skillPopUps.StaySkill, &gui.skillPopUps.PvpStaySkill}) {
    for (StaySkillView& icon : *list) {
      Once(*icon.ae, true);
      Once(*icon.FrontAE, true);
      // A hidden icon is a free one: DispWaitSkill looks for the first icon whose animation is not
      // shown, so all of them start out hidden.
      icon.ae->GetNode().SetActive(false);
    }
  }
  // The group itself is on while its icons are off, so turning on an icon's own node is enough to
  // bring it up.
  gui.skillPopUps.PvpStaySkillGroup->SetActive(true);
  for (std::vector<StaySkillView>* list :
       {&gui.skillPopUps.ScheduledSkillListAE, &gui.skillPopUps.EnemyScheduledSkillListAE}) {
    for (StaySkillView& icon : *list) {
      Once(*icon.ae, true);
      icon.ae->GetNode().SetActive(false);
    }
  }
  gui.skillPopUps.EnemyScheduledSkill->SetActive(true);
  for (const Ref<AEImage>& ae : {gui.training.TrainingMissionAE1, gui.training.TrainingMissionAE2,
                                 gui.tactics.TacticsAE, gui.tactics.TacticsPlayerAE, gui.tactics.TacticsVersusAE})
    Unscaled(*ae);
  // As the last sibling it is drawn over the others beside it.
  gui.tactics.Tactics->SetAsLastSibling();

  // The slots stay without a picture until OnStartSceneFade finds the party's icons.
  for (const Ref<CguiRawImageCtrl>& icon : menuGui_->icnChara) icon->SetTexture(nullptr);
  infoGui_->infSkillScroll->sensitivity = 42;
  for (InfoGUI::PhotoSlot& slot : infoGui_->infPhoto) slot.Count->SetActive(false);
}

// Runs for each entry into the scene. The widgets are reset even without a battle, as ResetWidgets
// reads nothing from the state.
void BattleHud::OnEnableScene() {
  frame_ = {};
  waitIcon.clear();
  waitDisp = 0;
  dispHuge = nullptr;
  actionCardTime = 0;
  dspCount = 0;
  hugeMeshes_.clear();
  ResetWidgets();
  // From here on the steps read the battle through state_.b(), so without a battle or its
  // arguments the widgets are left at rest.
  if (!state_.battle || !setup_.battleArgs) return;
  if (state_.resultArgs) FillResultArgs(*state_.resultArgs, setup_, state_.b());
  ShowStart(setup_);
  ShowSwitches(setup_);
}

void BattleHud::OnStartSceneFade() {
  for (const Ref<Node>& panel : {frontPanel_, backPanel_}) panel->SetActive(true);
  if (!state_.battle) return;
  const Battle& b = state_.b();
  ShowWaveCounter(b);
  // A resumed battle is already some turns in. This replaces the first turn and the zero power
  // that ShowSwitches wrote when the scene was enabled.
  if (state_.machine.step == STEP::ReStart) ShowRestored(b);
  // The menu's row of the party: each slot shows the icon of the member of its place, at the slot's size, and a place
  // without a member shows nothing.
  for (std::size_t slot = 0; slot < menuGui_->icnChara.size(); ++slot) {
    const Ref<CguiRawImageCtrl>& icon = menuGui_->icnChara[slot];
    // Members are numbered from 1 and slots from 0, so slot 0 looks for number 1. A member without
    // a fighter view is treated like an empty place.
    const auto member = std::ranges::find_if(
        b.player, [slot](const Friends* ply) { return ply->number == static_cast<int>(slot) + 1; });
    const FighterView* view = member != b.player.end() ? state_.fighters.Find(**member) : nullptr;
    icon->GetNode().SetActive(view != nullptr);
    icon->SetTexture(view ? view->icon : nullptr);
  }
}

bool BattleHud::Update() {
  // The redraw runs only while the two lowest bits of tacticsStep are clear: at 0, 4 or 8 it does,
  // at 1, 2, 3 or 5 the HUD stands as it was. A battle must exist, as it is read without a check.
  if ((state_.b().tacticsStep & 3) == 0) DispGui();
  return true;
}

// Brings the widgets to rest whatever the last battle left on them. It uses no battle values, so
// it may run before there is a battle.
void BattleHud::ResetWidgets() {
  GUI& gui = *guiData_;
  backGui_->DeckAll->SetActive(false);
  for (const Ref<Node>& node :
       {gui.masterSkill.PlayerSkill, gui.tactics.TacticsSkill, gui.deck.DeckAll, gui.actGauge.ActInfoAll,
        gui.bar.TimeAll, gui.bar.MenuAll, gui.plasmShare.PlasmShare, gui.deck.SelectCard, gui.deck.ActionCard,
        gui.banners.AnimTurn, gui.banners.AnimTurnAct, gui.banners.AnimWave, gui.masterSkill.AnimPlayerSkill})
    node->SetActive(false);
  // Held at the last frame of END, which CommandBar reads as already closed: it starts the closing
  // only when the animation is in another state.
  gui.tactics.TacticsSkillAE->PauseAnimationLastFrame(AmimeType::END);
  Show(gui.actGauge.ActInfoBackAE, false);
  Show(gui.actGauge.ActInfoFrontAE, false);
  gui.actGauge.ActInfoFrontAE->playLoop = false;
  gui.actGauge.ActInfo->alpha = 0;
  Show(gui.masterSkill.InfoPlayerSkill, false);

  for (const Ref<AEImage>& ae :
       {gui.banners.RareInAE, gui.banners.BossInAE, gui.banners.BattleStartAE, gui.banners.ResultAE,
        gui.tactics.TacticsPlasmScoreAE, gui.tactics.TacticsAttackAE, gui.tactics.TacticsEndScoreAE})
    Show(ae, false);
  for (const Ref<CguiAECtrl>& ae : {gui.cutIns.PelkanoArtsAE, gui.cutIns.PelkanoFadeAE, gui.chain.ChainFrontAE,
                                    gui.chain.ChainCountAE, gui.cutIns.TryActPlasmAE, gui.chain.PvpChainCountAE,
                                    gui.banners.CaptainCautionAE, gui.tickle.TickleStartAE, gui.tickle.TickleResultAE})
    Show(ae, false);
  // The chain banner is its back layer's holder; the layer itself stays shown within it.
  gui.chain.ChainBack->SetActive(false);
  Show(gui.chain.ChainBackAE, true);
  for (const Ref<Node>& cutIn : gui.cutIns.CutIns()) cutIn->SetActive(false);
  for (const Ref<ExAnimator>& notice : {gui.training.PvpCoinGet, gui.notices.ArtsInfo, gui.notices.StatInfo})
    Show(notice, false);
  // Standing at their out points these count as finished, so they do not play until something
  // rewinds them.
  for (const Ref<AEImage>& ae : {gui.training.TrainingMissionAE1, gui.training.TrainingMissionAE2,
                                 gui.tactics.TacticsAE, gui.tactics.TacticsPlayerAE, gui.tactics.TacticsVersusAE})
    ae->SetPlayTime(ae->playOutTime());
  gui.training.TrainingScoreLAll->SetActive(false);
  gui.training.TrainingScoreRAll->SetActive(false);
  Show(gui.banners.HugeFadeAE, false);
  gui.banners.HugeFadeAE->PauseAnimation(AmimeType::START, {this, &BattleHud::HideHugeFade});
}

// Gets the HUD ready for a new turn's orders: the banner and the bars come up, and counters and
// cut-ins left from the last turn go.
void BattleHud::OnDeckOpens() {
  ShowTurnBanner(state_.b());
  ReadyActGauge();
  ReadyBar();
  HideCounters();
}

void BattleHud::ShowTurnBanner(const Battle& b) {
  // The sign of pvpTraining selects the banners: below zero none, at zero the turn banner with any
  // extra actions, above zero the turn banner alone.
  if (b.pvpTraining < 0) return;
  const BannersView& banners = guiData_->banners;
  banners.AnimTurn->SetActive(true);
  banners.AnimTurnAE->SetPlayTime(0);
  // Whole extra actions only, as the division drops the rest: one point short of addActionUse
  // gives 0 and no second banner, and one point over twice that gives 2.
  const int extra = b.addAction / addActionUse;
  if (b.pvpTraining == 0 && extra > 0) {
    banners.AnimNumTurnAct->SetText(std::to_string(extra));
    banners.AnimTurnAct->SetActive(true);
    banners.AnimTurnActAE->SetPlayTime(0);
  }
}

// Turns the holder on but its animated parts off, so ExtraActionGauge can bring back those that
// the stock calls for. The alpha of 1 set here is put back to 0 by CommandBar once the command
// camera is left.
void BattleHud::ReadyActGauge() {
  const ActGaugeView& gauge = guiData_->actGauge;
  gauge.ActInfoAll->SetActive(true);
  gauge.ActGageAE->GetNode().SetActive(false);
  gauge.ActGageExtra->GetNode().SetActive(false);
  gauge.ActInfoBackAE->GetNode().SetActive(false);
  gauge.ActInfoFrontAE->GetNode().SetActive(false);
  gauge.ActInfoFrontAE->playLoop = false;
  gauge.ActInfo->alpha = 1;
}

void BattleHud::ReadyBar() {
  guiData_->bar.TimeAll->SetActive(true);
  guiData_->bar.MenuAll->SetActive(true);
}

void BattleHud::HideCounters() {
  const ChainView& chain = guiData_->chain;
  const CutInsView& cutIns = guiData_->cutIns;
  for (const Ref<CguiAECtrl>* counter : {&chain.ChainCountAE, &cutIns.TryActPlasmAE, &chain.PvpChainCountAE})
    (*counter)->GetNode().SetActive(false);
  for (const Ref<Node>& cutIn : cutIns.CutIns()) cutIn->SetActive(false);
}

// A training battle has no wave to count and shows its revive number in the same place of the
// menu.
void BattleHud::ShowWaveCounter(const Battle& b) {
  // Until its first wave starts, a battle stands set up in that wave: the counters of the panels, which the last
  // battle left at its own wave, show the first.
  if (b.trainingBattle) return ShowTrainingRevive();
  const std::optional<std::string> counter =
      WaveCounterOf(std::max(b.currentWave, 1), b.numberWave, b.trainingBattle, b.pvpBattle);
  // Where the rules give no counter, the captions keep the text they have.
  if (!counter) return;
  menuValues_.wave = *counter;
  // menuValues_ holds all the menu's texts together. Each caller changes its own field and shows
  // the whole, so the fields written by others keep their values.
  menuGui_->values.Show(menuValues_);
  guiData_->bar.numWave->SetText("WAVE " + *counter);
}

void BattleHud::ShowRestored(const Battle& b) {
  GUI& gui = *guiData_;
  // A negative autoOrder means the automatic mode is locked, and the toggle is then left as
  // ShowSwitches set it.
  if (b.autoOrder >= 0) gui.bar.BtnAuto->SetToggleIndex(b.autoOrder > 0 ? 1 : 0);
  gui.bar.BtnFast->SetToggleIndex(b.timeScale > 0 ? 1 : 0);
  // turnCount starts from 0 while the caption starts from 1, so a count of 2 is shown as turn 3.
  const int turn = b.turnCount + 1;
  gui.bar.numTurn->SetText(TurnCaption(turn, setup_.screen.turnLimit));
  menuValues_.turn = std::to_string(turn);
  menuGui_->values.Show(menuValues_);
  // The counter shows tenths of wildPower without the remainder: 57 is shown as 5.
  SetNumYaseiTotal(b.wildPower / 10);
  for (const Friends* member : b.player) DispWaitAction(*member);
}

// Uses the menu's wave field for the number and, unlike ShowWaveCounter, leaves the bar's wave
// text alone.
void BattleHud::ShowTrainingRevive() {
  menuValues_.wave = std::to_string(state_.b().trainingRevive);
  menuGui_->values.Show(menuValues_);
}

// The scores that decided a tactics duel at its turn limit, on a banner that plays once.
void BattleHud::ShowPvpTrainingVerdict() {
  const Battle& b = state_.b();
  TacticsView& tactics = guiData_->tactics;
  tactics.TacticsEndOwnNum->SetText(std::to_string(b.pvpTrainingScorePlayer));
  tactics.TacticsEndEnemyNum->SetText(std::to_string(b.pvpTrainingScoreVersus));
  AEImage& banner = *tactics.TacticsEndScoreAE;
  banner.GetNode().SetActive(true);
  // PrepareGui sets no play range for this banner, so the range is set here in full each time
  // before the rewind.
  Once(banner, true);
  banner.SetPlayInTime(0);
  banner.SetPlayTime(0);
  SoundManager::Play("prd_se_training_judge");
}

void BattleHud::ShowTurnCounter(int turn, const std::string& caption, const TurnBanner& banner) {
  GUI& gui = *guiData_;
  gui.bar.numTurn->SetText(caption);
  menuValues_.turn = std::to_string(turn);
  menuGui_->values.Show(menuValues_);
  gui.banners.AnimNumTurn1->Replace(banner.first);
  // Without a second figure its sprite has to be turned off, or the one from an earlier turn would
  // stay beside the first.
  gui.banners.AnimNumTurn2->GetNode().SetActive(banner.second.has_value());
  if (banner.second) gui.banners.AnimNumTurn2->Replace(*banner.second);
}

// Fills in what the setup and the party fix for the whole battle. The switches, the gauge and the
// turn counter follow in ShowSwitches.
void BattleHud::ShowStart(const BattleSetup& setup) {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  gui.masterSkill.PlayerSkillBan->SetActive(battle.noCaptain || battle.pvpTraining != 0);

  // The master skill and the tactics, by their kinds.
  const Shared<MasterStaticSkill> master = battle.masterSkill ? battle.masterSkill->staticData : nullptr;
  // A battle without a master skill takes icon 1, with an empty name and level text "0", so
  // nothing of the previous battle's skill is left.
  const int masterType = master ? static_cast<int>(master->type) : 1;
  gui.masterSkill.IconPlayerSkill->Replace(masterType);
  const std::string skillName = master ? master->skillName : "";
  gui.masterSkill.InfoPlayerSkillName->SetText(skillName);
  gui.masterSkill.AnimPlayerSkillName->SetText(skillName);
  gui.masterSkill.InfoPlayerSkillInfo->SetText(
      master && master->type == MasterStaticSkill::Type::RESURRECT ? "選擇要復活的朋友" : "請選擇要交換的指令旗標");
  gui.masterSkill.LvPlayerSkill->SetText(
      battle.masterSkill ? "Lv." + std::to_string(battle.masterSkill->dynamicData.level) : "0");
  const Shared<TacticsStaticSkill>& tactics = battle.deck.tacticsSkill;
  gui.tactics.IconTacticsSkill->Replace(tactics ? static_cast<int>(tactics->type) : 1);

  // The menu: the wave's caption, the missions' heading and a row for each of their lines.
  MenuGUI& menu = *menuGui_;
  menuValues_.waveCaption = setup.screen.waveCaption;
  // A placeholder until OnStartSceneFade writes the revive number through ShowTrainingRevive.
  if (battle.trainingBattle) menuValues_.wave = "0";
  menuValues_.missionTitle = setup.screen.missionTitle;
  menu.values.Show(menuValues_);
  const std::vector<std::string>& lines = setup.screen.missionLines;
  // Walks the rows, not the lines. With three rows and one line the first row is filled and the
  // other two are emptied and hidden; lines beyond the last row are not shown.
  for (std::size_t row = 0; row < menu.missionRows.size(); ++row) {
    const bool shown = row < lines.size();
    menu.missionRows.at(row).values.Show(
        {.shown = shown, .text = shown ? lines.at(row) : "", .marked = shown && !battle.trainingBattle});
  }

  // The arts glows of each slot take the colour of its member's fully grown arts.
  for (std::size_t slot = 0; slot < gui.deck.EffArtsOk.size(); ++slot) {
    const auto member = std::ranges::find_if(
        battle.player, [slot](const Friends* ply) { return ply->number == static_cast<int>(slot) + 1; });
    std::string clip = "NORMAL";
    // The slot keeps NORMAL when it has no member, when the member has no arts, or when the arts
    // are not at their maximum.
    if (member != battle.player.end() && (*member)->arts && (*member)->artsMax)
      clip = ArtsClip((*member)->arts->authParam.SynergyFlag);
    // Both glows of a slot share one clip. EffArtsOkDbl must have at least as many entries as
    // EffArtsOk, as `at` throws past its end.
    for (ArtsGlowView* glow : {&gui.deck.EffArtsOk.at(slot), &gui.deck.EffArtsOkDbl.at(slot)}) {
      glow->clips->Replace(clip);
      glow->ae->SetPlayTime(glow->ae->playOutTime());
    }
  }
  infoPanel_->SetActive(false);
  menuPanel_->SetActive(false);
}

// Sets the buttons and brings the gauge and counters to their starting values. Reads autoOrder by
// its sign: above zero on, zero off, below zero locked.
void BattleHud::ShowSwitches(const BattleSetup& setup) {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const bool pvpTraining = battle.pvpTraining != 0;
  gui.bar.BtnAuto->SetToggleIndex(battle.autoOrder > 0 ? 1 : 0);
  const bool locked = battle.autoOrder < 0 || pvpTraining;
  gui.bar.BtnAutoLock->SetActive(locked);
  // In pvpTraining the lock stays active but its own image is made transparent, and the lamp below
  // is lit instead.
  if (const Ref<ui::Image> lock = gui.bar.BtnAutoLock->Get<ui::Image>())
    lock->SetColor(pvpTraining ? Color::Clear() : Color::White());
  gui.bar.BtnAutoBan->SetActive(battle.noCaptain);
  gui.bar.BtnAutoLamp->SetActive(pvpTraining);
  // Before the button is enabled or disabled, whose greying starts from this colour.
  gui.bar.BtnAutoTxt->SetTextDefaultColor(gui.bar.BtnAutoTxtColors->GetGameObjectById(locked ? "DISABLE" : "NORMAL"));
  gui.bar.BtnAuto->SetActEnable(!locked && !battle.noCaptain);
  Show(gui.bar.AnimAutoInfo, false);
  gui.bar.AnimAutoInfoTxt->SetText(pvpTraining ? "不可解除" : "不可自動");
  gui.bar.BtnFast->SetToggleIndex(battle.timeScale > 0 ? 1 : 0);

  // The gauge and the counters from nothing.
  for (const Ref<CguiImageCtrl>& image :
       {gui.actGauge.ActGageGage, gui.actGauge.ActGageGageAdd, gui.actGauge.ActGageGageAdd2})
    image->GetImage().SetFill(0);
  // Sprites and gradients are numbered from 1, so 1 stands for an empty stock. ExtraActionGauge
  // uses stock + 1 in the same way.
  for (const Ref<CguiReplaceSpriteCtrl>& sprite : gui.actGauge.ActGageSprites) sprite->Replace(1);
  gui.actGauge.ActGageGageFlash->SetActive(false);
  for (const Ref<CguiTextCtrl>& text : {gui.actGauge.NumActBefore, gui.actGauge.NumActAfter,
                                        gui.actGauge.NumUseBefore.text, gui.actGauge.NumUseAfter.text})
    text->SetText("0");
  gui.actGauge.NumActBeforeGradient->SetGameObjectById("1");
  gui.actGauge.NumActAfterGradient->SetGameObjectById("1");
  gui.actGauge.ActGageBan->SetActive(battle.noCaptain);
  SetNumYaseiTotal(0);
  // Agrees with the zeros just written. CardCounter compares with this value and writes the labels
  // again at the first count that differs.
  dspCount = 0;

  Show(gui.bar.numWave, setup.screen.showWaveNumber);
  menuValues_.turn = "1";
  menuGui_->values.Show(menuValues_);
  gui.bar.numTurn->SetText(setup.screen.turnCaption);
  ui::HorizontalLayout& icons = *menuGui_->icnCharaBase;
  // The layout is marked for a new arrangement only when the spacing really changes.
  if (icons.spacing != static_cast<float>(setup.screen.menuIconSpacing)) {
    icons.spacing = static_cast<float>(setup.screen.menuIconSpacing);
    icons.MarkDirty();
  }

  // A tutorial battle offers the switches only in its last lesson.
  const TutorialUtil::Sequence sequence =
      setup.battleArgs ? setup.battleArgs->tutorialSequence : TutorialUtil::Sequence::INVALID;
  const bool switches = sequence == TutorialUtil::Sequence::INVALID || sequence == TutorialUtil::Sequence::BATTLE_03;
  Show(gui.bar.BtnAuto, switches);
  Show(gui.bar.BtnFast, switches);
  // Every tutorial battle shows the tutorial's panel, which comes up with the fade; the menu stays away behind it.
  Show(gui.bar.BtnMenu, sequence == TutorialUtil::Sequence::INVALID && !Shown(tutorialPanel));
}

void BattleHud::HideHugeFade() { Show(guiData_->banners.HugeFadeAE, false); }

void BattleHud::OnDisableScene() {
  // Whatever the battle left showing on them goes with the battle, not into the next scene.
  for (const Ref<Node>& panel : {frontPanel_, backPanel_}) panel->SetActive(false);
  waitIcon.clear();
  // Points into the battle's enemies, which may not outlast the scene.
  dispHuge = nullptr;
  // Keyed by the enemy's address. An enemy of a later battle could come to stand at the same
  // address and would otherwise be given another model's meshes.
  hugeMeshes_.clear();
}

// Without a player for productions there is none to show, so the empty pointer is tested first.
bool BattleHud::ProductionShown() const { return camera_.authPlayer && camera_.authPlayer->GetNode().IsActive(); }

// One pass over the HUD. The steps depend on their order: CommandBar needs chainStart,
// ExtraActionGauge needs the panelFresh that CommandBar leaves, and the training score and caution
// steps need productionBusy.
void BattleHud::DispGui() {
  GUI& gui = *guiData_;
  // Replaced as a whole, so nothing found in the last pass carries over. Under the command camera
  // CommandBar does not run and panelFresh keeps its default.
  frame_ = {.cameraType = camera_.cameraType,
            .commandCamera = camera_.cameraType == CameraType::Command,
            .battleCamera = IsBattleCamera(camera_.cameraType)};
  frame_.chainStart = Shown(gui.chain.ChainBack) && gui.chain.ChainBackAE->GetAnimeType() == AmimeType::START;
  if (frame_.commandCamera) {
    for (HudShare* share : shares_) share->DispCommandDeck(frame_);
  } else {
    for (HudShare* share : shares_) share->CloseCommandDeck(frame_);
    CommandBar();
    ActionCardRow();
  }
  CleanUpProductions();
  ExtraActionGauge();
  CardCounter();
  AutoNoticeStep();
  // Worked out after the cleanup, though chainStart is still the value from the top of the pass: a
  // banner that left START during this pass counts as busy until the next one.
  frame_.productionBusy = frame_.chainStart || ProductionShown();
  for (HudShare* share : shares_) share->DispFieldGauges(frame_);
  TrainingScoreHolders();
  CaptainCaution();
  gui.training.PvpTrainingScore->SetText("");
  gui.training.PvpTrainingScoreV->SetText("");
  for (HudShare* share : shares_) share->DispSlotPictures(frame_);
}

void BattleHud::HideTacticsSkill() { guiData_->tactics.TacticsSkill->SetActive(false); }

// First closes what the command phase left open, then hides or shows the bars. Both exits set
// panelFresh for ExtraActionGauge.
void BattleHud::CommandBar() {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const StepState& machine = state_.machine;
  if (Shown(gui.deck.SelectCard) && !gui.deck.AnimSelectCard->ExIsPlaying()) gui.deck.SelectCard->SetActive(false);
  if (Shown(gui.masterSkill.PlayerSkill)) {
    AEImage& ae = *gui.masterSkill.PlayerSkillAE;
    // An out point below 1.1 means the skill panel still stands in its opening part. It then jumps
    // to 2 and plays to its full length. In later passes the out point is past 1.1, so the other
    // branch waits for the end and hides the panel.
    if (ae.playOutTime() < 1.1F) {
      ae.SetPlayTime(2);
      ae.SetPlayOutTime(ae.duration());
    } else if (ae.end()) {
      gui.masterSkill.PlayerSkill->SetActive(false);
    }
  }
  // The test for END keeps the closing from starting over in each pass. The callback turns the
  // node off.
  if (Shown(gui.tactics.TacticsSkill) && gui.tactics.TacticsSkillAE->GetAnimeType() != AmimeType::END)
    gui.tactics.TacticsSkillAE->PlayAnimation(AmimeType::END, {this, &BattleHud::HideTacticsSkill});
  if (Shown(gui.masterSkill.AnimPlayerSkill)) gui.masterSkill.AnimPlayerSkill->SetActive(false);
  if (Shown(gui.masterSkill.InfoPlayerSkill)) Show(gui.masterSkill.InfoPlayerSkill, false);

  // The HUD stands aside while a training battle's opening production plays.
  const bool trainingProduction = battle.trainingBattle &&
                                  (machine.step == STEP::ReStart || machine.step == STEP::GameStart) &&
                                  state_.productions && state_.productions->IsPlayingPvpAuth();
  const BarFacts facts{.machine = machine,
                       .trainingProduction = trainingProduction,
                       .production = ProductionShown(),
                       .chainStart = frame_.chainStart};
  if (BarHidden(facts)) {
    // While the chain banner is up the action gauge stays with it, even though the other bars go.
    if (!Shown(gui.chain.ChainBack)) gui.actGauge.ActInfoAll->SetActive(false);
    gui.bar.TimeAll->SetActive(false);
    // The rule is given whether the menu bar is shown now. If it stays up, only its auto button is
    // left on it.
    gui.bar.MenuAll->SetActive(MenuShownWhileBarHidden(Shown(gui.bar.MenuAll), facts));
    if (Shown(gui.bar.MenuAll)) {
      Show(gui.bar.BtnMenu, false);
      Show(gui.bar.BtnFast, false);
      Show(gui.bar.BtnAuto, true);
    }
    gui.deck.ActionCard->SetActive(false);
    // Keeps ExtraActionGauge, which runs later in the same pass, from turning the hidden panel on
    // again.
    frame_.panelFresh = false;
    return;
  }
  // The panel is about to come back. Its animated parts are turned off here, but the holder itself
  // is left to ExtraActionGauge, which turns it on once the gauge's values are written.
  if (!Shown(gui.actGauge.ActInfoAll)) {
    for (const Ref<AEImage>& ae : {gui.actGauge.ActGageAE, gui.actGauge.ActInfoBackAE, gui.actGauge.ActInfoFrontAE})
      Show(ae, false);
    Show(gui.actGauge.ActGageExtra, false);
    gui.actGauge.ActInfoFrontAE->playLoop = false;
    frame_.panelFresh = true;
  } else {
    frame_.panelFresh = false;
  }
  gui.actGauge.ActInfo->alpha = 0;
  gui.bar.TimeAll->SetActive(true);
  gui.bar.MenuAll->SetActive(true);
  if (!Shown(gui.bar.BtnMenu) && !Shown(tutorialPanel)) Show(gui.bar.BtnMenu, true);
  Show(gui.bar.BtnFast, true);
  Show(gui.bar.BtnAuto, true);
  if (!Shown(gui.deck.ActionCard)) {
    // The played cards wait for the select card to leave: they come up when it is hidden or when
    // its START has run for more than 0.4 seconds.
    const Ref<anim::ClipState> start = gui.deck.AnimSelectCard->FindState("START");
    if (!Shown(gui.deck.SelectCard) || (start && start->Time() > 0.4F)) {
      gui.deck.ActionCard->SetActive(true);
      if (const Ref<anim::ClipState> playing = gui.deck.AnimActionCard->FindState("START")) playing->speed = 1;
    }
  }
}

// Slides the row of played cards in by one card's width. The width is taken from the first child
// and used for them all.
void BattleHud::ActionCardRow() {
  Node& row = *guiData_->deck.ActionCard;
  if (row.ChildCount() == 0) return;
  const float w = row.Child(0).GetRect().Size().x;
  // The slide takes a tenth of a second. With cards 100 wide, the first stands at 100 at time 0,
  // at 50 after 0.05 and at 0 from 0.1 on, while the second goes from 200 to 100.
  const float t = std::clamp(actionCardTime * 10, 0.0F, 1.0F);
  for (int i = 0; i < row.ChildCount(); ++i)
    row.Child(i).SetLocalPosition({w * static_cast<float>(i + 1) - w * t, 0, 0});
  // Added after the cards are placed, so the first pass after a reset shows them at the start of
  // the slide. UpdateActionCard makes that reset.
  actionCardTime += TimeManager::DeltaTime();
}

// Takes down banners and cut-ins whose animations have ended, and moves those with several parts
// on to their next part.
void BattleHud::CleanUpProductions() {
  GUI& gui = *guiData_;
  const auto hideEnded = [](const Ref<AEImage>& ae) {
    if (Shown(ae) && ae->end()) Show(ae, false);
  };
  hideEnded(gui.banners.BattleStartAE);
  if (Shown(gui.banners.AnimWave) && gui.banners.AnimWaveAE->end()) gui.banners.AnimWave->SetActive(false);
  if (Shown(gui.banners.AnimTurn) && gui.banners.AnimTurnAE->end()) {
    gui.banners.AnimTurn->SetActive(false);
    gui.banners.AnimTurnAct->SetActive(false);
  }
  hideEnded(gui.banners.RareInAE);
  hideEnded(gui.banners.BossInAE);
  hideEnded(gui.banners.ResultAE);
  if (Shown(gui.training.PvpCoinGet) && !gui.training.PvpCoinGet->ExIsPlaying()) Show(gui.training.PvpCoinGet, false);
  // Standing still is not enough: the notice also stands still between its opening and its
  // closing, so it must have reached END.
  if (Shown(gui.notices.ArtsInfo) && gui.notices.ArtsInfo->ExIsCurrent(ExCguiStatus::END) &&
      !gui.notices.ArtsInfo->ExIsPlaying())
    Show(gui.notices.ArtsInfo, false);
  if (Shown(gui.notices.StatInfo) &&
      (gui.notices.StatInfo->ExIsCurrent(ExCguiStatus::END) ||
       gui.notices.StatInfo->ExIsCurrent(ExCguiStatus::END_SUB)) &&
      !gui.notices.StatInfo->ExIsPlaying())
    Show(gui.notices.StatInfo, false);

  const AuthPlayer* auth = camera_.authPlayer;
  // Also true without a production player, which is why the fade below may use auth after testing
  // this first.
  const bool productionOver = !auth || auth->IsFinished() || !auth->GetNode().IsActive();
  if (Shown(gui.cutIns.PelkanoArtsAE) && !gui.cutIns.PelkanoArtsAE->IsPlaying()) {
    // START passes into LOOP, and from there the cut-in leaves once the production is over. It is
    // set back to START before it is hidden, so it does not come up next time in its loop.
    if (gui.cutIns.PelkanoArtsAE->GetAnimeType() == AmimeType::START) {
      gui.cutIns.PelkanoArtsAE->PlayAnimation(AmimeType::LOOP);
    } else if (productionOver) {
      gui.cutIns.PelkanoArtsAE->PauseAnimation(AmimeType::START);
      Show(gui.cutIns.PelkanoArtsAE, false);
    }
  }
  if (Shown(gui.cutIns.PelkanoFadeAE) && !gui.cutIns.PelkanoFadeAE->IsPlaying()) {
    if (gui.cutIns.PelkanoFadeAE->GetAnimeType() != AmimeType::START) {
      gui.cutIns.PelkanoFadeAE->PauseAnimation(AmimeType::START);
      // The fade begins to close a third of a second before the production ends: with a length of
      // 5 seconds, from about 4.67 on. It is hidden in a later pass, when that closing has played
      // out.
      Show(gui.cutIns.PelkanoFadeAE, false);
    } else if (productionOver || auth->GetTime() >= auth->GetLength() - 0.3333F) {
      gui.cutIns.PelkanoFadeAE->PlayAnimation(AmimeType::END);
    }
  }
  Node& banner = *gui.chain.ChainBack;
  // The chain banner goes in two steps: the first time it stands still both layers play END, the
  // second time they are hidden. At super speed it is hidden at once, without waiting for either.
  if (banner.IsActive() && (!gui.chain.ChainBackAE->IsPlaying() || state_.superSpeed)) {
    const auto past = [](const CguiAECtrl& ae) { return ae.GetAnimeType() != AmimeType::START; };
    if (past(*gui.chain.ChainBackAE) || past(*gui.chain.ChainFrontAE) || state_.superSpeed) {
      Show(gui.chain.ChainFrontAE, false);
      banner.SetActive(false);
    } else {
      gui.chain.ChainBackAE->PlayAnimation(AmimeType::END);
      gui.chain.ChainFrontAE->PlayAnimation(AmimeType::END);
    }
  }
  for (const Ref<CguiAECtrl>& count : {gui.chain.ChainCountAE, gui.chain.PvpChainCountAE}) {
    if (count && Shown(count) && count->GetAnimeType() == AmimeType::END && !count->IsPlaying()) Show(count, false);
  }
}

// Moves the gauge from oldAddAction, the amount it last showed, to gauge.rest, the amount it
// should show. While the two differ each pass carries the change a little further; when they agree
// the gauge is set to its resting look.
void BattleHud::ExtraActionGauge() {
  GUI& gui = *guiData_;
  Battle& battle = state_.b();
  const ActGauge gauge = ActGaugeOf(battle.addAction, battle.addCount);
  const float shown = static_cast<float>(battle.oldAddAction) / static_cast<float>(addActionUse);
  const auto fill = [](const Ref<CguiImageCtrl>& image, float value) { image->GetImage().SetFill(value); };
  const auto restartGlows = [&gui](bool loop) {
    for (const Ref<AEImage>& glow : {gui.actGauge.ActInfoBackAE, gui.actGauge.ActInfoFrontAE}) {
      glow->playLoop = loop;
      Restart(*glow);
    }
  };
  // With the panel hidden the change is not played and oldAddAction keeps its value, so the
  // movement is made up for once the panel is up again.
  if (battle.oldAddAction != gauge.rest && (frame_.panelFresh || Shown(gui.actGauge.ActInfoAll))) {
    const bool rise = battle.oldAddAction < gauge.rest;
    if (Shown(gui.actGauge.ActGageAE)) {
      AEImage& ae = *gui.actGauge.ActGageAE;
      fill(gui.actGauge.ActGageGage, TravelledFill(shown, gauge.fill, ae.playTime(), ae.playOutTime()));
      if (ae.end()) {
        Show(gui.actGauge.ActGageAE, false);
        Show(gui.actGauge.ActGageExtra, false);
        // Marks the change as shown. Set any earlier, it would send the next pass to the resting
        // branch and cut the animation off.
        battle.oldAddAction = gauge.rest;
      }
    } else if (!(Shown(gui.chain.ChainBack) && gui.chain.ChainBackAE->GetImage().playTime() < 1.5F)) {
      // Starts the change, but not during the chain banner's first 1.5 seconds. Until then
      // oldAddAction still differs, so the next pass tries again.
      fill(gui.actGauge.ActGageGage, Fraction(shown));
      fill(gui.actGauge.ActGageGageAdd, Fraction(gauge.fill));
      fill(gui.actGauge.ActGageGageAdd2, Fraction(gauge.fill));
      gui.actGauge.NumActBefore->SetText(std::to_string(battle.oldAddAction / addActionUse));
      gui.actGauge.NumActAfter->SetText(std::to_string(gauge.stock));
      // The stock before the change stands at the gauge's other end only while a change of the stock plays; when the
      // two agree the gauge would read as a range from one to the other.
      gui.actGauge.NumActBefore->GetNode().SetActive(battle.oldAddAction / addActionUse != gauge.stock);
      gui.actGauge.ActGageClips->Replace(rise ? "UP" : "USE");
      AEImage& ae = *gui.actGauge.ActGageAE;
      ae.SetPlayOutTime(ae.duration());
      Restart(ae);
      // The gain text is for a rise by a player skill whose factor is above 1; at 1 or below, or
      // when the gauge falls, it stays hidden.
      const bool gainText = rise && battle.playerSkillAdd > 1;
      Show(gui.actGauge.ActGageExtra, gainText);
      if (gainText) {
        gui.actGauge.ActGageExtra->SetText(GainText(battle.playerSkillAdd));
        gui.actGauge.ActGageExtraAnim->ExPlayAnimation(ExCguiStatus::START);
      }
      for (const std::string& sound : GaugeSounds(battle.oldAddAction, gauge.rest)) SoundManager::Play(sound);
    }
    // Sprites and gradients count from 1: a stock of 0 takes number 1, a stock of 2 takes number
    // 3. They show the new stock at once, without waiting for the gauge to arrive.
    for (const Ref<CguiReplaceSpriteCtrl>& sprite : gui.actGauge.ActGageSprites) sprite->Replace(gauge.stock + 1);
    if (frame_.panelFresh) gui.actGauge.ActInfoAll->SetActive(true);
    gui.actGauge.ActGageGageFlash->SetActive(gauge.stock > 0);
    gui.actGauge.NumActBeforeGradient->SetGameObjectById(std::to_string(gauge.stock + 1));
    gui.actGauge.NumActAfterGradient->SetGameObjectById(std::to_string(gauge.stock + 1));
    if (Shown(gui.actGauge.ActInfoFrontAE)) {
      // After a rise the glows play once, and the back one is taken down when it ends. In the
      // resting look they loop, and both stay.
      if (!gui.actGauge.ActInfoFrontAE->playLoop && Shown(gui.actGauge.ActInfoBackAE) &&
          gui.actGauge.ActInfoBackAE->end())
        Show(gui.actGauge.ActInfoBackAE, false);
    } else if (rise) {
      restartGlows(false);
    }
    return;
  }
  // The resting look starts here. A fresh panel is turned on even when no change has to be played.
  if (frame_.panelFresh) gui.actGauge.ActInfoAll->SetActive(true);
  AEImage& ae = *gui.actGauge.ActGageAE;
  if (Shown(gui.actGauge.ActGageAE)) Show(gui.actGauge.ActGageAE, false);
  // The gauge's animation is put at its very end, with its time written only where it differs.
  const float end = ae.duration();
  if (ae.playOutTime() != end) ae.SetPlayOutTime(end);
  if (ae.playTime() != end) ae.SetPlayTime(end);
  if (Shown(gui.actGauge.ActGageExtra)) Show(gui.actGauge.ActGageExtra, false);
  for (const Ref<CguiImageCtrl>& image :
       {gui.actGauge.ActGageGage, gui.actGauge.ActGageGageAdd, gui.actGauge.ActGageGageAdd2})
    fill(image, Fraction(gauge.fill));
  gui.actGauge.NumActBefore->SetText(std::to_string(gauge.stock));
  gui.actGauge.NumActAfter->SetText(std::to_string(gauge.stock));
  gui.actGauge.NumActBefore->GetNode().SetActive(false);
  if (gauge.stock < 1) {
    Show(gui.actGauge.ActInfoBackAE, false);
    Show(gui.actGauge.ActInfoFrontAE, false);
    gui.actGauge.ActInfoFrontAE->playLoop = false;
  } else if (!Shown(gui.actGauge.ActInfoFrontAE) || !gui.actGauge.ActInfoFrontAE->playLoop) {
    restartGlows(true);
  }
}

void BattleHud::CardCounter() {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const int c = CardsLeft(battle.addCount, static_cast<int>(battle.plyCmd.size()));
  // The labels are written only on a change, because they hold the count before and after it:
  // going from 3 to 2, the first shows 3 and the second 2.
  if (c == dspCount) return;
  const auto show = [](GradedTextView& counter, int value) {
    counter.text->SetText(std::to_string(value));
    const int index = GradationIndex(value);
    // Exactly the effect of the matching grade is enabled; an index outside the list turns them
    // all off.
    for (int i = 0; i < static_cast<int>(counter.effects.size()); ++i) counter.effects.at(i)->SetEnabled(i == index);
  };
  show(gui.actGauge.NumUseBefore, dspCount);
  show(gui.actGauge.NumUseAfter, c);
  dspCount = c;
}

void BattleHud::AutoNoticeStep() {
  GUI& gui = *guiData_;
  if (state_.b().noCaptain) {
    // Drops a waiting request, so the notice does not come up later for a battle without a
    // captain.
    state_.autoInfo = 0;
    return;
  }
  // The qualifier picks the free function that holds the rule; without it the name would mean this
  // method. It returns what to do with the notice and the autoInfo to keep for the next pass.
  const auto [notice, autoInfo] = battle::AutoNoticeStep({.autoInfo = state_.autoInfo,
                                                          .shown = Shown(gui.bar.AnimAutoInfo),
                                                          .playing = gui.bar.AnimAutoInfo->ExIsPlaying()});
  state_.autoInfo = autoInfo;
  switch (notice) {
    case AutoNotice::kShow:
      Show(gui.bar.AnimAutoInfo, true);
      gui.bar.AnimAutoInfo->ExPlayAnimation(ExCguiStatus::START);
      break;
    case AutoNotice::kClose:
      gui.bar.AnimAutoInfo->ExPlayAnimation(ExCguiStatus::END);
      break;
    case AutoNotice::kHidden:
      Show(gui.bar.AnimAutoInfo, false);
      break;
    case AutoNotice::kNone:
      break;
  }
}

void BattleHud::TrainingScoreHolders() {
  GUI& gui = *guiData_;
  const bool training = state_.b().trainingBattle && !frame_.productionBusy;
  // A holder that comes or goes lays its row out anew as its layout is enabled again; one that stays needs nothing.
  const auto holder = [](Node& node, bool shown) {
    if (node.IsActive() != shown) node.SetActive(shown);
  };
  // The left holder belongs to the command camera and the right one to the battle cameras. Both
  // are off while a production or the chain's start is running.
  holder(*gui.training.TrainingScoreLAll, training && frame_.commandCamera);
  holder(*gui.training.TrainingScoreRAll, training && frame_.battleCamera);
}

// Takes the caution through START, LOOP and END, one step at a time as each part stops playing.
void BattleHud::CaptainCaution() {
  GUI& gui = *guiData_;
  CguiAECtrl& caution = *gui.banners.CaptainCautionAE;
  if (CaptainCautionWanted(state_.b().noCaptain, frame_.productionBusy, state_.machine.step)) {
    if (!Shown(gui.banners.CaptainCautionAE)) {
      Show(gui.banners.CaptainCautionAE, true);
      caution.PlayAnimation(AmimeType::START);
    } else if (!caution.IsPlaying()) {
      // If the caution is wanted again while END is still playing, it runs on to its end and then
      // goes back to LOOP without a new START.
      caution.PlayAnimation(AmimeType::LOOP);
    }
    return;
  }
  if (!Shown(gui.banners.CaptainCautionAE)) return;
  // END begins at once, even in the middle of START or LOOP; the node is hidden when END has
  // played.
  if (caution.GetAnimeType() != AmimeType::END) {
    caution.PlayAnimation(AmimeType::END);
  } else if (!caution.IsPlaying()) {
    Show(gui.banners.CaptainCautionAE, false);
  }
}

void BattleHud::DispCardInfo() {
  guiData_->bar.CardInfo->SetText("");
  guiData_->bar.CardInfoV->SetText("");
}

// Takes the number as it is to be shown: ShowRestored divides wildPower by ten before it calls.
void BattleHud::SetNumYaseiTotal(int wp) {
  guiData_->bar.NumYaseiTotal->SetText(std::to_string(wp));
  guiData_->bar.NumYaseiCondition->Replace(YaseiCondition(wp));
}

void BattleHud::DispChainCount() {
  GUI& gui = *guiData_;
  ShowChainCount(gui.chain.ChainCount);
}

void BattleHud::DispPvpChainCount() {
  GUI& gui = *guiData_;
  ShowChainCount(gui.chain.PvpChainCount);
}

// Used for both sides' counters, which read the same chainCount.
void BattleHud::ShowChainCount(const ChainCountView& counter) {
  const int chain = state_.b().chainCount;
  counter.ae->GetNode().SetActive(true);
  counter.clips->Replace(ChainClip(chain));
  counter.Num->SetText(std::to_string(chain));
  counter.ae->PlayAnimation(AmimeType::START);
  // The count is part of the sound's name: a chain of 3 plays "prd_se_chain_3", so each count that
  // can occur needs a sound of its own.
  SoundManager::Play("prd_se_chain_" + std::to_string(chain));
}

// Redraws a member's wait mark without changing it. The overload that takes a node is the one that
// switches the mark.
void BattleHud::DispWaitAction(const Friends& ply) {
  const int slot = ply.number - 1;
  // Member numbers start from 1. A number of 0, or one beyond the deck's slots, has no mark to
  // draw.
  if (slot < 0 || slot >= static_cast<int>(guiData_->deck.Chara.size())) return;
  const int activationNum = ply.waitAction ? ply.waitAction->activationNum : 0;
  DispWaitAction(guiData_->deck.Chara.at(slot).StaySkill, ply.isWaitAct, WaitUsesLeft(activationNum, ply.waitCount),
                 WaitLocked(ply));
}

// Switches a member's waiting skill by the root node of its mark. The sound and the redraw come
// after all the tests, so a refused switch leaves no trace.
void BattleHud::DispWaitAction(const Ref<Node>& tmp) {
  Battle& battle = state_.b();
  if (!tmp || battle.noCaptain || battle.pvpTraining != 0) return;
  const auto slotOf = std::ranges::find_if(guiData_->deck.Chara,
                                           [&tmp](const CharaSlotView& slot) { return slot.StaySkill.root == tmp; });
  if (slotOf == guiData_->deck.Chara.end()) return;
  const int number = static_cast<int>(slotOf - guiData_->deck.Chara.begin()) + 1;
  const auto member =
      std::ranges::find_if(battle.player, [number](const Friends* ply) { return ply->number == number; });
  if (member == battle.player.end()) return;
  Friends& ply = **member;
  // -1 stands for no limit and stays when activationNum is negative. Otherwise it is the uses
  // left: with 3 allowed and 2 spent 1 is left and the switch goes through; with 3 spent it is
  // refused.
  int n = -1;
  if (ply.waitAction && ply.waitAction->activationNum >= 0) {
    n = ply.waitAction->activationNum - ply.waitCount;
    if (n < 1) return;
  }
  if (battle.tutorialStep != TutorialStep::NONE) return;
  if (WaitLocked(ply)) return;
  ply.isWaitAct = !ply.isWaitAct;
  SoundManager::Play("prd_se_click");
  // The last argument can be false because a locked member has already been turned away above.
  DispWaitAction(slotOf->StaySkill, ply.isWaitAct, n, false);
}

void BattleHud::DispWaitAction(WaitMarkView& tmp, bool b, int n, bool dis) {
  const WaitMark mark = WaitMarkOf(b, n, dis, state_.b().noCaptain);
  tmp.BaseImage->GetNode().SetActive(mark.baseShown);
  if (mark.baseShown) tmp.BaseImage->Replace(mark.sprite);
  tmp.Txt_StaySkillGradient->SetGameObjectById(mark.gradient);
  tmp.Txt_StaySkill->SetText(mark.text);
  tmp.Img_Mugen->SetActive(mark.mugen);
  tmp.Mark_Lock_StaySkill->SetActive(mark.lock);
}

// Brings up at most one queued icon every 0.066 seconds, so several wait skills appear one after
// another. waitDisp is shared with DispScheduledSkill, so each delays the other.
void BattleHud::DispWaitSkill(std::vector<StaySkillView>& lst) {
  waitDisp -= TimeManager::DeltaTime();
  if (waitDisp > 0) return;
  if (!waitIcon.empty()) {
    const auto free = std::ranges::find_if(lst, [](const StaySkillView& icon) { return !Shown(icon.ae); });
    // With all icons in use the entry stays at the front of the queue and is tried again after the
    // next interval.
    if (free != lst.end()) {
      const WaitIcon entry = waitIcon.front();
      free->Icon_Chara->SetTexture(entry.icon);
      free->grey->SetEnabled(entry.paralysis);
      free->FrontClips->Replace(entry.silence ? "SraySkill_Silence" : "StaySkill");
      Show(free->Front, true);
      free->Front->PlayAnimation(AmimeType::START);
      free->Paralysis->GetNode().SetActive(entry.paralysis);
      if (entry.paralysis) {
        free->Paralysis->PlayAnimation(AmimeType::START);
        SoundManager::Play("prd_se_electric_shock");
      }
      free->ae->SetPlayTime(0);
      free->ae->GetNode().SetActive(true);
      waitIcon.erase(waitIcon.begin());
    }
  }
  waitDisp = 0.066F;
}

// Works like DispWaitSkill, but takes its entries from the battle's own scheduleActionDup and
// removes each as its icon comes up. The action itself is not read: one entry simply means one
// icon.
void BattleHud::DispScheduledSkill(std::vector<StaySkillView>& lst) {
  waitDisp -= TimeManager::DeltaTime();
  if (waitDisp > 0) return;
  std::vector<Shared<Action>>& queue = state_.b().scheduleActionDup;
  if (!queue.empty()) {
    const auto free = std::ranges::find_if(lst, [](const StaySkillView& icon) { return !Shown(icon.ae); });
    if (free != lst.end()) {
      free->ae->SetPlayTime(0);
      free->ae->GetNode().SetActive(true);
      queue.erase(queue.begin());
    }
  }
  waitDisp = 0.066F;
}

// Any side other than Player gets the second list; ScheduledSkillsOf divides the sides in the same
// way.
std::vector<StaySkillView>& BattleHud::WaitSkillsOf(Side side) {
  return side == Side::Player ? guiData_->skillPopUps.StaySkill : guiData_->skillPopUps.PvpStaySkill;
}

std::vector<StaySkillView>& BattleHud::ScheduledSkillsOf(Side side) {
  return side == Side::Player ? guiData_->skillPopUps.ScheduledSkillListAE
                              : guiData_->skillPopUps.EnemyScheduledSkillListAE;
}

void BattleHud::HideWaitSkills(Side side) {
  for (StaySkillView& icon : WaitSkillsOf(side)) Show(icon.ae, false);
}

void BattleHud::HideScheduledSkills(Side side) {
  for (StaySkillView& icon : ScheduledSkillsOf(side)) Show(icon.ae, false);
}

void BattleHud::AddWaitIcon(const Chara& chr, bool paralysis, bool silence) {
  const FighterView* view = state_.fighters.Find(chr);
  // The picture is looked up now, not when the icon appears. A fighter without a view is still
  // queued, with an empty picture.
  waitIcon.push_back({.icon = view ? view->icon : nullptr, .paralysis = paralysis, .silence = silence});
}

void BattleHud::ShowStatus(const Chara& chr) {
  // Only members on the player's side have a wait mark; for other fighters this does nothing.
  if (const Friends* ply = chr.AsFriends(); ply && chr.IsPlayerSide()) DispWaitAction(*ply);
}

// Cards and markers are not destroyed but moved under the deck's OrderCard node, so the same
// objects can be used again.
void BattleHud::Park(const Ref<Node>& object) {
  if (object) object->SetParent(guiData_->deck.OrderCard);
}

void BattleHud::ParkMarker(FriendsCommand& cmd) {
  if (cmd.mark < 0) return;
  for (HudShare* share : shares_) Park(share->ActionChainMarker(cmd.mark));
  // -1 means the command holds no marker. A second call then does nothing and cannot take away a
  // marker that another command has since been given.
  cmd.mark = -1;
}

// A card has two objects in each share, told apart by the flag, and both have to be moved.
void BattleHud::ParkActionCards(const FriendsCommand& cmd) {
  if (!cmd.card) return;
  for (HudShare* share : shares_) {
    Park(share->ActionCardObject(*cmd.card, false));
    Park(share->ActionCardObject(*cmd.card, true));
  }
}

// Clears the row after a command is played: its own cards, those of the commands merged into it,
// and the marker of the next command that has a card.
void BattleHud::UpdateActionCard(FriendsCommand& pc) {
  ParkActionCards(pc);
  for (const auto& [merged, replaced] : pc.rmvCmd) {
    ParkActionCards(*merged);
    ParkMarker(*merged);
    // A replaced command gives up its marker only when its chain is below 1; otherwise it keeps
    // it.
    if (replaced && replaced->chain < 1) ParkMarker(*replaced);
  }
  std::vector<Shared<FriendsCommand>>& commands = state_.b().plyCmd;
  // The counter may be negative, and converted to an unsigned index it would become huge and end
  // the loop at once. Clamped to 0, the search starts at the first command.
  for (auto i = static_cast<std::size_t>(std::max(0, state_.b().plyCmdCtr)); i < commands.size(); ++i) {
    if (!commands.at(i)->card) continue;
    ParkMarker(*commands.at(i));
    break;
  }
  // Makes ActionCardRow slide the remaining cards in from the start.
  actionCardTime = 0;
}

void BattleHud::ClearActionCards() {
  for (const Shared<FriendsCommand>& cmd : state_.b().plyCmd) {
    ParkActionCards(*cmd);
    ParkMarker(*cmd);
  }
}

// Ready means there is a view with a model whose node is active and whose setup has finished.
bool BattleHud::ModelReady(const Chara& chr) const {
  const FighterView* view = state_.fighters.Find(chr);
  return view && view->model && view->model->GetNode().IsActive() && view->model->IsFinishInitialize();
}

// Shows the meshes of one huge enemy at a time and then places the enemies that are parts of
// another's body. When none can be chosen, dispHuge is null and the meshes stay as they are.
void BattleHud::HugeModelDisp() {
  dispHuge = nullptr;
  Battle& battle = state_.b();
  const std::vector<Enemy*>& wave = battle.emyWave;
  const auto indexOf = [&wave](const Chara* chr) {
    const auto found = std::ranges::find(wave, chr);
    return found == wave.end() ? -1 : static_cast<int>(found - wave.begin());
  };
  // The enemy concerned in the present command: the one acting in the enemy's turn, the one aimed
  // at in the player's. It stays -1 in other steps, with no current command, or when that fighter
  // is not in the wave.
  int acting = -1;
  const STEP step = state_.machine.step;
  if (step == STEP::EnemyTurn && battle.emyCmdCtr >= 0 && battle.emyCmdCtr < static_cast<int>(battle.emyCmd.size())) {
    acting = indexOf(battle.emyCmd.at(battle.emyCmdCtr)->chara);
  } else if (step == STEP::PlayerTurn && battle.plyCmdCtr >= 0 &&
             battle.plyCmdCtr < static_cast<int>(battle.plyCmd.size())) {
    acting = indexOf(battle.plyCmd.at(battle.plyCmdCtr)->target);
  }
  std::vector<HugeFacts> facts;
  // Filled in the wave's order, so the chosen index can be used on the wave directly.
  facts.reserve(wave.size());
  for (const Enemy* enemy : wave)
    facts.push_back({.huge = enemy->huge, .ready = ModelReady(*enemy), .down = enemy->nowHp <= enemy->escapeHp});
  const int chosen = ChooseHuge(facts, acting);
  if (chosen >= 0) {
    dispHuge = wave.at(chosen);
    for (Enemy* enemy : wave) {
      if (enemy->huge <= 0) continue;
      FighterView* view = state_.fighters.Find(*enemy);
      if (!view || !view->model || !view->model->IsFinishInitialize()) continue;
      std::vector<Ref<Node>>& meshes = hugeMeshes_[enemy];
      // The meshes are looked up once for each enemy, after its model has finished its setup, and
      // then kept.
      if (meshes.empty()) {
        for (const Ref<Node>& node : view->model->GetNode().Subtree(Search::kAll))
          if (node->Get<gfx::SkinnedMeshRenderer>()) meshes.push_back(node);
      }
      for (const Ref<Node>& mesh : meshes) {
        // Only the mesh nodes are switched. ModelReady asks about the model's own node, so an
        // enemy hidden here still counts as ready and can be chosen later, as long as that node
        // carries no mesh itself.
        if (mesh && mesh->IsActive() != (enemy == dispHuge)) mesh->SetActive(enemy == dispHuge);
      }
    }
  }
  for (Enemy* enemy : wave) {
    if (enemy->body) AttachPart(*enemy);
  }
}

// Works over several calls: first it finds the part's nodes in the body's model, then it waits for
// the body to stand still and takes the part's position. Once the position is set, further calls
// change nothing.
void BattleHud::AttachPart(Enemy& part) {
  FighterView& view = state_.fighters.Of(part);
  const FighterView* body = state_.fighters.Find(*part.body);
  if (!body || !body->model) return;
  CharaModelHandle& model = *body->model;
  if (!view.parts) {
    if (!model.IsFinishInitialize()) return;
    const Ref<Node> node = model.GetNodeTransform(part.partsName);
    // If the body has no node of that name, its root is used. view.parts is then set in either
    // case, so this search is made only once.
    view.parts = node ? node : Ref<Node>(model.GetNode());
    if (const Ref<Node> partModel = model.GetNodeTransform(part.partsModelName)) {
      ModelHandle& handle = partModel->GetOrAdd<ModelHandle>();
      handle.Initialize(GameLayer::kFieldEnemy);
      view.modelHandle = handle;
      // A part that is already dead when it is attached is faded out at once.
      if (part.death) {
        handle.SetMatCap(1);
        handle.FadeOut(0.25F);
      }
    }
    // Where the part stands is known once its body stands still.
    part.basPos.y = -999;
    return;
  }
  // The -999 above marks a position still to be found, so anything from -100 up counts as already
  // placed. A real position must not lie below that.
  if (part.basPos.y >= -100) return;
  // The position is taken only from the idle motion, and only past time 1 of it, so that the end
  // of an entrance does not leave the part out of place.
  if (!model.IsCurrentAnimation(CharaModelHandle::ActKey::IDLING) || model.GetMotionTime() <= 1) return;
  // Only the sideways position comes from the part's node; height and depth are the body's, so the
  // part stands on the same ground and line as its body.
  const Vec3 at{view.parts->Position().x, part.body->basPos.y, part.body->basPos.z};
  part.basPos = at;
  part.pos = at;
  view.hpPos = at;
}

// Moves the skill window on to the substep that the rules name for the chosen index. The result is
// true whether or not the step changes; with no change, tutorialSkill is left alone as well.
bool BattleHud::SkillWindow(int index, bool& tutorialSkill) {
  StepState& machine = state_.machine;
  const Battle& battle = state_.b();
  const bool tutorial = battle.tutorialStep != TutorialStep::NONE;
  const std::optional<SUBSTEP> next = SkillWindowStep(machine.subStep, {.tutorial = tutorial,
                                                                        .playerSkill = battle.playerSkill,
                                                                        .playerSkillExec = battle.playerSkillExec,
                                                                        .index = index});
  if (!next) return true;
  machine.subStep = *next;
  // The counter belongs to the substep, so it starts over with each new one.
  machine.stepCtr = 0;
  tutorialSkill = false;
  if (tutorial) {
    // In a tutorial the mask was pointing at the choice just made, so its frame and its fixed
    // cursor are taken away.
    TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
    mask.SetFrame(0, false, std::nullopt, true);
    mask.SetStickCursor(false);
  }
  return true;
}

}  // namespace battle
