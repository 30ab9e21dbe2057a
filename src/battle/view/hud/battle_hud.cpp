#include "battle/view/hud/battle_hud.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/endings/ending_rules.h"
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

bool Shown(const Ref<Node>& node) { return node && node->IsActive(); }
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->GetNode().IsActive();
}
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
void Unscaled(AEImage& ae) {
  Once(ae, true);
  ae.IsUnscaledTime = true;
}
// From play time 0 to its out point.
void Restart(AEImage& ae) {
  ae.SetPlayTime(0);
  ae.GetNode().SetActive(true);
}
// A member that cannot switch its waiting skill.
bool WaitLocked(const Chara& chr) {
  return IsStun(chr, false) || IsSleep(chr, false) || IsIce(chr, false) || IsImpatience(chr, false);
}

Node& Instantiate(std::string_view path) { return Resources::Instantiate(path); }

}  // namespace

BattleHud::BattleHud(BattleSceneState& state, const BattleSetup& setup, const BattleCamera& camera)
    : state_(state), setup_(setup), camera_(camera) {
  CreatePanels();
  PrepareGui();
  state_.view.Add(*this);
}

BattleHud::~BattleHud() {
  for (const Ref<Node>& panel : {frontPanel_, backPanel_, menuPanel_, infoPanel_, debugPanel_}) {
    if (panel) panel->Destroy();
  }
}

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

void BattleHud::PrepareGui() {
  GUI& gui = *guiData_;
  Once(*gui.PlayerSkillAE, false);
  gui.DeckAllAE->playLoop = false;
  gui.DeckAllAE->autoPlay = false;
  gui.DeckAllAE->SetPlayTime(2.5F);
  for (ArtsGlowView& glow : gui.EffArtsOk) LoopHidden(*glow.ae);
  for (ArtsGlowView& glow : gui.EffArtsOkDbl) LoopHidden(*glow.ae);
  Once(*gui.ActGageAE, false);
  Once(*gui.ActInfoBackAE, false);
  Once(*gui.ActInfoFrontAE, false);
  gui.AnimSelectCard->defaultState.clear();
  gui.AnimActionCard->defaultState.clear();
  Once(*gui.AnimTurnAE, true);
  Once(*gui.AnimTurnActAE, false);
  gui.AnimTurnActAE->SetPlayOutTime(gui.AnimTurnAE->duration());
  Once(*gui.AnimWaveAE, true);
  Once(*gui.AnimPlayerSkillAE, true);
  Once(*gui.RareInAE, true);
  Once(*gui.BossInAE, true);
  Once(*gui.BattleStartAE, true);
  Once(*gui.ResultAE, false);
  // The TRY banner's move: the play-in time that its whole animation leaves.
  gui.TryActAE->PlayAnimation(AmimeType::MAX);
  gui.TryActMove = gui.TryActAE->GetImage().playInTime();
  for (std::vector<StaySkillView>* list : {&gui.StaySkill, &gui.PvpStaySkill}) {
    for (StaySkillView& icon : *list) {
      Once(*icon.ae, true);
      Once(*icon.FrontAE, true);
      icon.ae->GetNode().SetActive(false);
    }
  }
  gui.PvpStaySkillGroup->SetActive(true);
  for (std::vector<StaySkillView>* list : {&gui.ScheduledSkillListAE, &gui.EnemyScheduledSkillListAE}) {
    for (StaySkillView& icon : *list) {
      Once(*icon.ae, true);
      icon.ae->GetNode().SetActive(false);
    }
  }
  gui.EnemyScheduledSkill->SetActive(true);
  for (const Ref<AEImage>& ae :
       {gui.TrainingMissionAE1, gui.TrainingMissionAE2, gui.TacticsAE, gui.TacticsPlayerAE, gui.TacticsVersusAE})
    Unscaled(*ae);
  gui.HpGage->SetAsFirstSibling();
  gui.Tactics->SetAsLastSibling();

  for (const Ref<CguiRawImageCtrl>& icon : menuGui_->icnChara) icon->SetTexture(nullptr);
  infoGui_->infSkillScroll->sensitivity = 42;
  for (InfoGUI::PhotoSlot& slot : infoGui_->infPhoto) slot.Count->SetActive(false);
}

void BattleHud::OnEnableScene() {
  frame_ = {};
  waitIcon.clear();
  waitDisp = 0;
  dispHuge = nullptr;
  actionCardTime = 0;
  dspCount = 0;
  hugeMeshes_.clear();
  ResetWidgets();
  if (!state_.battle || !setup_.battleArgs) return;
  if (state_.resultArgs) FillResultArgs(*state_.resultArgs, setup_, state_.b());
  ShowStart(setup_);
  ShowSwitches(setup_);
}

void BattleHud::OnStartSceneFade() {
  for (const Ref<Node>& panel : {frontPanel_, backPanel_}) panel->SetActive(true);
  if (state_.battle) ShowWaveCounter(state_.b());
}

bool BattleHud::Update() {
  if ((state_.b().tacticsStep & 3) == 0) DispGui();
  return true;
}

void BattleHud::ResetWidgets() {
  GUI& gui = *guiData_;
  backGui_->DeckAll->SetActive(false);
  for (const Ref<Node>& node :
       {gui.PlayerSkill, gui.TacticsSkill, gui.DeckAll, gui.ActInfoAll, gui.TimeAll, gui.MenuAll, gui.PlasmShare,
        gui.SelectCard, gui.ActionCard, gui.AnimTurn, gui.AnimTurnAct, gui.AnimWave, gui.AnimPlayerSkill})
    node->SetActive(false);
  gui.TacticsSkillAE->PauseAnimationLastFrame(AmimeType::END);
  Show(gui.ActInfoBackAE, false);
  Show(gui.ActInfoFrontAE, false);
  gui.ActInfoFrontAE->playLoop = false;
  gui.ActInfo->alpha = 0;
  Show(gui.InfoPlayerSkill, false);

  for (const Ref<AEImage>& ae : {gui.RareInAE, gui.BossInAE, gui.BattleStartAE, gui.ResultAE, gui.TacticsPlasmScoreAE,
                                 gui.TacticsAttackAE, gui.TacticsEndScoreAE})
    Show(ae, false);
  for (const Ref<CguiAECtrl>& ae :
       {gui.PelkanoArtsAE, gui.PelkanoFadeAE, gui.ChainFrontAE, gui.ChainCountAE, gui.TryActPlasmAE,
        gui.PvpChainCountAE, gui.CaptainCautionAE, gui.TickleStartAE, gui.TickleResultAE})
    Show(ae, false);
  // The chain banner is its back layer's holder; the layer itself stays shown within it.
  gui.ChainBack->SetActive(false);
  Show(gui.ChainBackAE, true);
  for (const Ref<Node>& cutIn : gui.CutIns()) cutIn->SetActive(false);
  for (const Ref<ExAnimator>& notice : {gui.PvpCoinGet, gui.ArtsInfo, gui.StatInfo}) Show(notice, false);
  for (const Ref<AEImage>& ae :
       {gui.TrainingMissionAE1, gui.TrainingMissionAE2, gui.TacticsAE, gui.TacticsPlayerAE, gui.TacticsVersusAE})
    ae->SetPlayTime(ae->playOutTime());
  gui.TrainingScoreLAll->SetActive(false);
  gui.TrainingScoreRAll->SetActive(false);
  Show(gui.HugeFadeAE, false);
  gui.HugeFadeAE->PauseAnimation(AmimeType::START, {this, &BattleHud::HideHugeFade});
}

void BattleHud::ShowWaveCounter(const Battle& b) {
  const std::optional<std::string> counter = WaveCounterOf(b.currentWave, b.numberWave, b.trainingBattle);
  if (!counter) return;
  menuGui_->numWave->SetText(*counter);
  guiData_->numWave->SetText("WAVE " + *counter);
}

void BattleHud::ShowStart(const BattleSetup& setup) {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  gui.PlayerSkillBan->SetActive(battle.noCaptain || battle.pvpTraining != 0);

  // The master skill and the tactics, by their kinds.
  const Shared<MasterStaticSkill> master = battle.masterSkill ? battle.masterSkill->staticData : nullptr;
  const int masterType = master ? static_cast<int>(master->type) : 1;
  gui.IconPlayerSkill->Replace(masterType);
  const std::string skillName = master ? master->skillName : "";
  gui.InfoPlayerSkillName->SetText(skillName);
  gui.AnimPlayerSkillName->SetText(skillName);
  gui.InfoPlayerSkillInfo->SetText(
      master && master->type == MasterStaticSkill::Type::RESURRECT ? "選擇要復活的朋友" : "請選擇要交換的指令旗標");
  gui.LvPlayerSkill->SetText(battle.masterSkill ? "Lv." + std::to_string(battle.masterSkill->dynamicData.level) : "0");
  const Shared<TacticsStaticSkill>& tactics = battle.deck.tacticsSkill;
  gui.IconTacticsSkill->Replace(tactics ? static_cast<int>(tactics->type) : 1);

  // The menu: the wave's caption, the missions' heading and a row for each of their lines.
  MenuGUI& menu = *menuGui_;
  menu.txtWave->SetText(setup.screen.waveCaption);
  if (battle.trainingBattle) menu.numWave->SetText("0");
  menu.missionTitle->SetText(setup.screen.missionTitle);
  for (std::size_t row = 0; row < menu.missionRows.size(); ++row) {
    const MenuGUI::MissionRowView& line = menu.missionRows.at(row);
    const bool shown = row < setup.screen.missionLines.size();
    line.root->SetActive(shown);
    if (!shown) continue;
    line.Txt->SetText(setup.screen.missionLines.at(row));
    line.Img->SetActive(!battle.trainingBattle);
  }

  // The arts glows of each slot take the colour of its member's fully grown arts.
  for (std::size_t slot = 0; slot < gui.EffArtsOk.size(); ++slot) {
    const auto member = std::ranges::find_if(
        battle.player, [slot](const Friends* ply) { return ply->number == static_cast<int>(slot) + 1; });
    std::string clip = "NORMAL";
    if (member != battle.player.end() && (*member)->arts && (*member)->artsMax)
      clip = ArtsClip((*member)->arts->authParam.SynergyFlag);
    for (ArtsGlowView* glow : {&gui.EffArtsOk.at(slot), &gui.EffArtsOkDbl.at(slot)}) {
      glow->clips->Replace(clip);
      glow->ae->SetPlayTime(glow->ae->playOutTime());
    }
  }
  infoPanel_->SetActive(false);
  menuPanel_->SetActive(false);
}

void BattleHud::ShowSwitches(const BattleSetup& setup) {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const bool pvpTraining = battle.pvpTraining != 0;
  gui.BtnAuto->SetToggleIndex(battle.autoOrder > 0 ? 1 : 0);
  const bool locked = battle.autoOrder < 0 || pvpTraining;
  gui.BtnAutoLock->SetActive(locked);
  if (const Ref<ui::Image> lock = gui.BtnAutoLock->Get<ui::Image>())
    lock->SetColor(pvpTraining ? Color::Clear() : Color::White());
  gui.BtnAutoBan->SetActive(battle.noCaptain);
  gui.BtnAutoLamp->SetActive(pvpTraining);
  // Before the button is enabled or disabled, whose greying starts from this colour.
  gui.BtnAutoTxt->SetTextDefaultColor(gui.BtnAutoTxtColors->GetGameObjectById(locked ? "DISABLE" : "NORMAL"));
  gui.BtnAuto->SetActEnable(!locked && !battle.noCaptain);
  Show(gui.AnimAutoInfo, false);
  gui.AnimAutoInfoTxt->SetText(pvpTraining ? "不可解除" : "不可自動");
  gui.BtnFast->SetToggleIndex(battle.timeScale > 0 ? 1 : 0);

  // The gauge and the counters from nothing.
  for (const Ref<CguiImageCtrl>& image : {gui.ActGageGage, gui.ActGageGageAdd, gui.ActGageGageAdd2})
    image->GetImage().SetFill(0);
  for (const Ref<CguiReplaceSpriteCtrl>& sprite : gui.ActGageSprites) sprite->Replace(1);
  gui.ActGageGageFlash->SetActive(false);
  for (const Ref<CguiTextCtrl>& text : {gui.NumActBefore, gui.NumActAfter, gui.NumUseBefore.text, gui.NumUseAfter.text})
    text->SetText("0");
  gui.NumActBeforeGradient->SetGameObjectById("1");
  gui.NumActAfterGradient->SetGameObjectById("1");
  gui.ActGageBan->SetActive(battle.noCaptain);
  SetNumYaseiTotal(0);
  dspCount = 0;

  Show(gui.numWave, setup.screen.showWaveNumber);
  menuGui_->numTurn->SetText("1");
  gui.numTurn->SetText(setup.screen.turnCaption);
  ui::HorizontalLayout& icons = *menuGui_->icnCharaBase;
  if (icons.spacing != static_cast<float>(setup.screen.menuIconSpacing)) {
    icons.spacing = static_cast<float>(setup.screen.menuIconSpacing);
    icons.MarkDirty();
  }

  // A tutorial battle offers the switches only in its last lesson.
  const TutorialUtil::Sequence sequence =
      setup.battleArgs ? setup.battleArgs->tutorialSequence : TutorialUtil::Sequence::INVALID;
  const bool switches = sequence == TutorialUtil::Sequence::INVALID || sequence == TutorialUtil::Sequence::BATTLE_03;
  Show(gui.BtnAuto, switches);
  Show(gui.BtnFast, switches);
  Show(gui.BtnMenu, !Shown(tutorialPanel));
}

void BattleHud::HideHugeFade() { Show(guiData_->HugeFadeAE, false); }

void BattleHud::OnDisableScene() {
  // Whatever the battle left showing on them goes with the battle, not into the next scene.
  for (const Ref<Node>& panel : {frontPanel_, backPanel_}) panel->SetActive(false);
  waitIcon.clear();
  dispHuge = nullptr;
  hugeMeshes_.clear();
}

bool BattleHud::ProductionShown() const { return camera_.authPlayer && camera_.authPlayer->GetNode().IsActive(); }

void BattleHud::DispGui() {
  GUI& gui = *guiData_;
  frame_ = {.cameraType = camera_.cameraType,
            .commandCamera = camera_.cameraType == CameraType::Command,
            .battleCamera = IsBattleCamera(camera_.cameraType)};
  frame_.chainStart = Shown(gui.ChainBack) && gui.ChainBackAE->GetAnimeType() == AmimeType::START;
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
  frame_.productionBusy = frame_.chainStart || ProductionShown();
  for (HudShare* share : shares_) share->DispFieldGauges(frame_);
  TrainingScoreHolders();
  CaptainCaution();
  gui.PvpTrainingScore->SetText("");
  gui.PvpTrainingScoreV->SetText("");
  for (HudShare* share : shares_) share->DispSlotPictures(frame_);
}

void BattleHud::HideTacticsSkill() { guiData_->TacticsSkill->SetActive(false); }

void BattleHud::CommandBar() {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const StepState& machine = state_.machine;
  if (Shown(gui.SelectCard) && !gui.AnimSelectCard->ExIsPlaying()) gui.SelectCard->SetActive(false);
  if (Shown(gui.PlayerSkill)) {
    AEImage& ae = *gui.PlayerSkillAE;
    if (ae.playOutTime() < 1.1F) {
      ae.SetPlayTime(2);
      ae.SetPlayOutTime(ae.duration());
    } else if (ae.end()) {
      gui.PlayerSkill->SetActive(false);
    }
  }
  if (Shown(gui.TacticsSkill) && gui.TacticsSkillAE->GetAnimeType() != AmimeType::END)
    gui.TacticsSkillAE->PlayAnimation(AmimeType::END, {this, &BattleHud::HideTacticsSkill});
  if (Shown(gui.AnimPlayerSkill)) gui.AnimPlayerSkill->SetActive(false);
  if (Shown(gui.InfoPlayerSkill)) Show(gui.InfoPlayerSkill, false);

  // The HUD stands aside while a training battle's opening production plays.
  const bool trainingProduction = battle.trainingBattle &&
                                  (machine.step == STEP::ReStart || machine.step == STEP::GameStart) &&
                                  state_.productions && state_.productions->IsPlayingPvpAuth();
  const BarFacts facts{.machine = machine,
                       .trainingProduction = trainingProduction,
                       .production = ProductionShown(),
                       .chainStart = frame_.chainStart};
  if (BarHidden(facts)) {
    if (!Shown(gui.ChainBack)) gui.ActInfoAll->SetActive(false);
    gui.TimeAll->SetActive(false);
    gui.MenuAll->SetActive(MenuShownWhileBarHidden(Shown(gui.MenuAll), facts));
    if (Shown(gui.MenuAll)) {
      Show(gui.BtnMenu, false);
      Show(gui.BtnFast, false);
      Show(gui.BtnAuto, true);
    }
    gui.ActionCard->SetActive(false);
    frame_.panelFresh = false;
    return;
  }
  if (!Shown(gui.ActInfoAll)) {
    for (const Ref<AEImage>& ae : {gui.ActGageAE, gui.ActInfoBackAE, gui.ActInfoFrontAE}) Show(ae, false);
    Show(gui.ActGageExtra, false);
    gui.ActInfoFrontAE->playLoop = false;
    frame_.panelFresh = true;
  } else {
    frame_.panelFresh = false;
  }
  gui.ActInfo->alpha = 0;
  gui.TimeAll->SetActive(true);
  gui.MenuAll->SetActive(true);
  if (!Shown(gui.BtnMenu) && !Shown(tutorialPanel)) Show(gui.BtnMenu, true);
  Show(gui.BtnFast, true);
  Show(gui.BtnAuto, true);
  if (!Shown(gui.ActionCard)) {
    const Ref<anim::ClipState> start = gui.AnimSelectCard->FindState("START");
    if (!Shown(gui.SelectCard) || (start && start->Time() > 0.4F)) {
      gui.ActionCard->SetActive(true);
      if (const Ref<anim::ClipState> playing = gui.AnimActionCard->FindState("START")) playing->speed = 1;
    }
  }
}

void BattleHud::ActionCardRow() {
  Node& row = *guiData_->ActionCard;
  if (row.ChildCount() == 0) return;
  const float w = row.Child(0).GetRect().Size().x;
  const float t = std::clamp(actionCardTime * 10, 0.0F, 1.0F);
  for (int i = 0; i < row.ChildCount(); ++i)
    row.Child(i).SetLocalPosition({w * static_cast<float>(i + 1) - w * t, 0, 0});
  actionCardTime += TimeManager::DeltaTime();
}

void BattleHud::CleanUpProductions() {
  GUI& gui = *guiData_;
  const auto hideEnded = [](const Ref<AEImage>& ae) {
    if (Shown(ae) && ae->end()) Show(ae, false);
  };
  hideEnded(gui.BattleStartAE);
  if (Shown(gui.AnimWave) && gui.AnimWaveAE->end()) gui.AnimWave->SetActive(false);
  if (Shown(gui.AnimTurn) && gui.AnimTurnAE->end()) {
    gui.AnimTurn->SetActive(false);
    gui.AnimTurnAct->SetActive(false);
  }
  hideEnded(gui.RareInAE);
  hideEnded(gui.BossInAE);
  hideEnded(gui.ResultAE);
  if (Shown(gui.PvpCoinGet) && !gui.PvpCoinGet->ExIsPlaying()) Show(gui.PvpCoinGet, false);
  if (Shown(gui.ArtsInfo) && gui.ArtsInfo->ExIsCurrent(ExCguiStatus::END) && !gui.ArtsInfo->ExIsPlaying())
    Show(gui.ArtsInfo, false);
  if (Shown(gui.StatInfo) &&
      (gui.StatInfo->ExIsCurrent(ExCguiStatus::END) || gui.StatInfo->ExIsCurrent(ExCguiStatus::END_SUB)) &&
      !gui.StatInfo->ExIsPlaying())
    Show(gui.StatInfo, false);

  const AuthPlayer* auth = camera_.authPlayer;
  const bool productionOver = !auth || auth->IsFinished() || !auth->GetNode().IsActive();
  if (Shown(gui.PelkanoArtsAE) && !gui.PelkanoArtsAE->IsPlaying()) {
    if (gui.PelkanoArtsAE->GetAnimeType() == AmimeType::START) {
      gui.PelkanoArtsAE->PlayAnimation(AmimeType::LOOP);
    } else if (productionOver) {
      gui.PelkanoArtsAE->PauseAnimation(AmimeType::START);
      Show(gui.PelkanoArtsAE, false);
    }
  }
  if (Shown(gui.PelkanoFadeAE) && !gui.PelkanoFadeAE->IsPlaying()) {
    if (gui.PelkanoFadeAE->GetAnimeType() != AmimeType::START) {
      gui.PelkanoFadeAE->PauseAnimation(AmimeType::START);
      Show(gui.PelkanoFadeAE, false);
    } else if (productionOver || auth->GetTime() >= auth->GetLength() - 0.3333F) {
      gui.PelkanoFadeAE->PlayAnimation(AmimeType::END);
    }
  }
  Node& banner = *gui.ChainBack;
  if (banner.IsActive() && (!gui.ChainBackAE->IsPlaying() || state_.superSpeed)) {
    const auto past = [](const CguiAECtrl& ae) { return ae.GetAnimeType() != AmimeType::START; };
    if (past(*gui.ChainBackAE) || past(*gui.ChainFrontAE) || state_.superSpeed) {
      Show(gui.ChainFrontAE, false);
      banner.SetActive(false);
    } else {
      gui.ChainBackAE->PlayAnimation(AmimeType::END);
      gui.ChainFrontAE->PlayAnimation(AmimeType::END);
    }
  }
  for (const Ref<CguiAECtrl>& count : {gui.ChainCountAE, gui.PvpChainCountAE}) {
    if (count && Shown(count) && count->GetAnimeType() == AmimeType::END && !count->IsPlaying()) Show(count, false);
  }
}

void BattleHud::ExtraActionGauge() {
  GUI& gui = *guiData_;
  Battle& battle = state_.b();
  const ActGauge gauge = ActGaugeOf(battle.addAction, battle.addCount);
  const float shown = static_cast<float>(battle.oldAddAction) / static_cast<float>(addActionUse);
  const auto fill = [](const Ref<CguiImageCtrl>& image, float value) { image->GetImage().SetFill(value); };
  const auto restartGlows = [&gui](bool loop) {
    for (const Ref<AEImage>& glow : {gui.ActInfoBackAE, gui.ActInfoFrontAE}) {
      glow->playLoop = loop;
      Restart(*glow);
    }
  };
  if (battle.oldAddAction != gauge.rest && (frame_.panelFresh || Shown(gui.ActInfoAll))) {
    const bool rise = battle.oldAddAction < gauge.rest;
    if (Shown(gui.ActGageAE)) {
      AEImage& ae = *gui.ActGageAE;
      fill(gui.ActGageGage, TravelledFill(shown, gauge.fill, ae.playTime(), ae.playOutTime()));
      if (ae.end()) {
        Show(gui.ActGageAE, false);
        Show(gui.ActGageExtra, false);
        battle.oldAddAction = gauge.rest;
      }
    } else if (!(Shown(gui.ChainBack) && gui.ChainBackAE->GetImage().playTime() < 1.5F)) {
      fill(gui.ActGageGage, Fraction(shown));
      fill(gui.ActGageGageAdd, Fraction(gauge.fill));
      fill(gui.ActGageGageAdd2, Fraction(gauge.fill));
      gui.NumActBefore->SetText(std::to_string(battle.oldAddAction / addActionUse));
      gui.NumActAfter->SetText(std::to_string(gauge.stock));
      // The stock before the change stands at the gauge's other end only while a change of the stock plays; when the
      // two agree the gauge would read as a range from one to the other.
      gui.NumActBefore->GetNode().SetActive(battle.oldAddAction / addActionUse != gauge.stock);
      gui.ActGageClips->Replace(rise ? "UP" : "USE");
      AEImage& ae = *gui.ActGageAE;
      ae.SetPlayOutTime(ae.duration());
      Restart(ae);
      const bool gainText = rise && battle.playerSkillAdd > 1;
      Show(gui.ActGageExtra, gainText);
      if (gainText) {
        gui.ActGageExtra->SetText(GainText(battle.playerSkillAdd));
        gui.ActGageExtraAnim->ExPlayAnimation(ExCguiStatus::START);
      }
      for (const std::string& sound : GaugeSounds(battle.oldAddAction, gauge.rest)) SoundManager::Play(sound);
    }
    for (const Ref<CguiReplaceSpriteCtrl>& sprite : gui.ActGageSprites) sprite->Replace(gauge.stock + 1);
    if (frame_.panelFresh) gui.ActInfoAll->SetActive(true);
    gui.ActGageGageFlash->SetActive(gauge.stock > 0);
    gui.NumActBeforeGradient->SetGameObjectById(std::to_string(gauge.stock + 1));
    gui.NumActAfterGradient->SetGameObjectById(std::to_string(gauge.stock + 1));
    if (Shown(gui.ActInfoFrontAE)) {
      if (!gui.ActInfoFrontAE->playLoop && Shown(gui.ActInfoBackAE) && gui.ActInfoBackAE->end())
        Show(gui.ActInfoBackAE, false);
    } else if (rise) {
      restartGlows(false);
    }
    return;
  }
  if (frame_.panelFresh) gui.ActInfoAll->SetActive(true);
  AEImage& ae = *gui.ActGageAE;
  if (Shown(gui.ActGageAE)) Show(gui.ActGageAE, false);
  const float end = ae.duration();
  if (ae.playOutTime() != end) ae.SetPlayOutTime(end);
  if (ae.playTime() != end) ae.SetPlayTime(end);
  if (Shown(gui.ActGageExtra)) Show(gui.ActGageExtra, false);
  for (const Ref<CguiImageCtrl>& image : {gui.ActGageGage, gui.ActGageGageAdd, gui.ActGageGageAdd2})
    fill(image, Fraction(gauge.fill));
  gui.NumActBefore->SetText(std::to_string(gauge.stock));
  gui.NumActAfter->SetText(std::to_string(gauge.stock));
  gui.NumActBefore->GetNode().SetActive(false);
  if (gauge.stock < 1) {
    Show(gui.ActInfoBackAE, false);
    Show(gui.ActInfoFrontAE, false);
    gui.ActInfoFrontAE->playLoop = false;
  } else if (!Shown(gui.ActInfoFrontAE) || !gui.ActInfoFrontAE->playLoop) {
    restartGlows(true);
  }
}

void BattleHud::CardCounter() {
  GUI& gui = *guiData_;
  const Battle& battle = state_.b();
  const int c = CardsLeft(battle.addCount, static_cast<int>(battle.plyCmd.size()));
  if (c == dspCount) return;
  const auto show = [](GradedTextView& counter, int value) {
    counter.text->SetText(std::to_string(value));
    const int index = GradationIndex(value);
    for (int i = 0; i < static_cast<int>(counter.effects.size()); ++i) counter.effects.at(i)->SetEnabled(i == index);
  };
  show(gui.NumUseBefore, dspCount);
  show(gui.NumUseAfter, c);
  dspCount = c;
}

void BattleHud::AutoNoticeStep() {
  GUI& gui = *guiData_;
  if (state_.b().noCaptain) {
    state_.autoInfo = 0;
    return;
  }
  const auto [notice, autoInfo] = battle::AutoNoticeStep(
      {.autoInfo = state_.autoInfo, .shown = Shown(gui.AnimAutoInfo), .playing = gui.AnimAutoInfo->ExIsPlaying()});
  state_.autoInfo = autoInfo;
  switch (notice) {
    case AutoNotice::kShow:
      Show(gui.AnimAutoInfo, true);
      gui.AnimAutoInfo->ExPlayAnimation(ExCguiStatus::START);
      break;
    case AutoNotice::kClose:
      gui.AnimAutoInfo->ExPlayAnimation(ExCguiStatus::END);
      break;
    case AutoNotice::kHidden:
      Show(gui.AnimAutoInfo, false);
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
  holder(*gui.TrainingScoreLAll, training && frame_.commandCamera);
  holder(*gui.TrainingScoreRAll, training && frame_.battleCamera);
}

void BattleHud::CaptainCaution() {
  GUI& gui = *guiData_;
  CguiAECtrl& caution = *gui.CaptainCautionAE;
  if (CaptainCautionWanted(state_.b().noCaptain, frame_.productionBusy, state_.machine.step)) {
    if (!Shown(gui.CaptainCautionAE)) {
      Show(gui.CaptainCautionAE, true);
      caution.PlayAnimation(AmimeType::START);
    } else if (!caution.IsPlaying()) {
      caution.PlayAnimation(AmimeType::LOOP);
    }
    return;
  }
  if (!Shown(gui.CaptainCautionAE)) return;
  if (caution.GetAnimeType() != AmimeType::END) {
    caution.PlayAnimation(AmimeType::END);
  } else if (!caution.IsPlaying()) {
    Show(gui.CaptainCautionAE, false);
  }
}

void BattleHud::DispCardInfo() {
  guiData_->CardInfo->SetText("");
  guiData_->CardInfoV->SetText("");
}

void BattleHud::SetNumYaseiTotal(int wp) {
  guiData_->NumYaseiTotal->SetText(std::to_string(wp));
  guiData_->NumYaseiCondition->Replace(YaseiCondition(wp));
}

void BattleHud::DispChainCount() {
  GUI& gui = *guiData_;
  ShowChainCount(gui.ChainCount);
}

void BattleHud::DispPvpChainCount() {
  GUI& gui = *guiData_;
  ShowChainCount(gui.PvpChainCount);
}

void BattleHud::ShowChainCount(const ChainCountView& counter) {
  const int chain = state_.b().chainCount;
  counter.ae->GetNode().SetActive(true);
  counter.clips->Replace(ChainClip(chain));
  counter.Num->SetText(std::to_string(chain));
  counter.ae->PlayAnimation(AmimeType::START);
  SoundManager::Play("prd_se_chain_" + std::to_string(chain));
}

void BattleHud::DispWaitAction(const Friends& ply) {
  const int slot = ply.number - 1;
  if (slot < 0 || slot >= static_cast<int>(guiData_->Chara.size())) return;
  const int activationNum = ply.waitAction ? ply.waitAction->activationNum : 0;
  DispWaitAction(guiData_->Chara.at(slot).StaySkill, ply.isWaitAct, WaitUsesLeft(activationNum, ply.waitCount),
                 WaitLocked(ply));
}

void BattleHud::DispWaitAction(const Ref<Node>& tmp) {
  Battle& battle = state_.b();
  if (!tmp || battle.noCaptain || battle.pvpTraining != 0) return;
  const auto slotOf =
      std::ranges::find_if(guiData_->Chara, [&tmp](const CharaSlotView& slot) { return slot.StaySkill.root == tmp; });
  if (slotOf == guiData_->Chara.end()) return;
  const int number = static_cast<int>(slotOf - guiData_->Chara.begin()) + 1;
  const auto member =
      std::ranges::find_if(battle.player, [number](const Friends* ply) { return ply->number == number; });
  if (member == battle.player.end()) return;
  Friends& ply = **member;
  int n = -1;
  if (ply.waitAction && ply.waitAction->activationNum >= 0) {
    n = ply.waitAction->activationNum - ply.waitCount;
    if (n < 1) return;
  }
  if (battle.tutorialStep != TutorialStep::NONE) return;
  if (WaitLocked(ply)) return;
  ply.isWaitAct = !ply.isWaitAct;
  SoundManager::Play("prd_se_click");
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

void BattleHud::DispWaitSkill(std::vector<StaySkillView>& lst) {
  waitDisp -= TimeManager::DeltaTime();
  if (waitDisp > 0) return;
  if (!waitIcon.empty()) {
    const auto free = std::ranges::find_if(lst, [](const StaySkillView& icon) { return !Shown(icon.ae); });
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

std::vector<StaySkillView>& BattleHud::WaitSkillsOf(Side side) {
  return side == Side::Player ? guiData_->StaySkill : guiData_->PvpStaySkill;
}

std::vector<StaySkillView>& BattleHud::ScheduledSkillsOf(Side side) {
  return side == Side::Player ? guiData_->ScheduledSkillListAE : guiData_->EnemyScheduledSkillListAE;
}

void BattleHud::HideWaitSkills(Side side) {
  for (StaySkillView& icon : WaitSkillsOf(side)) Show(icon.ae, false);
}

void BattleHud::HideScheduledSkills(Side side) {
  for (StaySkillView& icon : ScheduledSkillsOf(side)) Show(icon.ae, false);
}

void BattleHud::AddWaitIcon(const Chara& chr, bool paralysis, bool silence) {
  const FighterView* view = state_.fighters.Find(chr);
  waitIcon.push_back({.icon = view ? view->icon : nullptr, .paralysis = paralysis, .silence = silence});
}

void BattleHud::ShowStatus(const Chara& chr) {
  if (const Friends* ply = chr.AsFriends(); ply && chr.IsPlayerSide()) DispWaitAction(*ply);
}

void BattleHud::Park(const Ref<Node>& object) {
  if (object) object->SetParent(guiData_->OrderCard);
}

void BattleHud::ParkMarker(FriendsCommand& cmd) {
  if (cmd.mark < 0) return;
  for (HudShare* share : shares_) Park(share->ActionChainMarker(cmd.mark));
  cmd.mark = -1;
}

void BattleHud::ParkActionCards(const FriendsCommand& cmd) {
  if (!cmd.card) return;
  for (HudShare* share : shares_) {
    Park(share->ActionCardObject(*cmd.card, false));
    Park(share->ActionCardObject(*cmd.card, true));
  }
}

void BattleHud::UpdateActionCard(FriendsCommand& pc) {
  ParkActionCards(pc);
  for (const auto& [merged, replaced] : pc.rmvCmd) {
    ParkActionCards(*merged);
    ParkMarker(*merged);
    if (replaced && replaced->chain < 1) ParkMarker(*replaced);
  }
  std::vector<Shared<FriendsCommand>>& commands = state_.b().plyCmd;
  for (auto i = static_cast<std::size_t>(std::max(0, state_.b().plyCmdCtr)); i < commands.size(); ++i) {
    if (!commands.at(i)->card) continue;
    ParkMarker(*commands.at(i));
    break;
  }
  actionCardTime = 0;
}

void BattleHud::ClearActionCards() {
  for (const Shared<FriendsCommand>& cmd : state_.b().plyCmd) {
    ParkActionCards(*cmd);
    ParkMarker(*cmd);
  }
}

bool BattleHud::ModelReady(const Chara& chr) const {
  const FighterView* view = state_.fighters.Find(chr);
  return view && view->model && view->model->GetNode().IsActive() && view->model->IsFinishInitialize();
}

void BattleHud::HugeModelDisp() {
  dispHuge = nullptr;
  Battle& battle = state_.b();
  const std::vector<Enemy*>& wave = battle.emyWave;
  const auto indexOf = [&wave](const Chara* chr) {
    const auto found = std::ranges::find(wave, chr);
    return found == wave.end() ? -1 : static_cast<int>(found - wave.begin());
  };
  int acting = -1;
  const STEP step = state_.machine.step;
  if (step == STEP::EnemyTurn && battle.emyCmdCtr >= 0 && battle.emyCmdCtr < static_cast<int>(battle.emyCmd.size())) {
    acting = indexOf(battle.emyCmd.at(battle.emyCmdCtr)->chara);
  } else if (step == STEP::PlayerTurn && battle.plyCmdCtr >= 0 &&
             battle.plyCmdCtr < static_cast<int>(battle.plyCmd.size())) {
    acting = indexOf(battle.plyCmd.at(battle.plyCmdCtr)->target);
  }
  std::vector<HugeFacts> facts;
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
      if (meshes.empty()) {
        for (const Ref<Node>& node : view->model->GetNode().Subtree(Search::kAll))
          if (node->Get<gfx::SkinnedMeshRenderer>()) meshes.push_back(node);
      }
      for (const Ref<Node>& mesh : meshes) {
        if (mesh && mesh->IsActive() != (enemy == dispHuge)) mesh->SetActive(enemy == dispHuge);
      }
    }
  }
  for (Enemy* enemy : wave) {
    if (enemy->body) AttachPart(*enemy);
  }
}

void BattleHud::AttachPart(Enemy& part) {
  FighterView& view = state_.fighters.Of(part);
  const FighterView* body = state_.fighters.Find(*part.body);
  if (!body || !body->model) return;
  CharaModelHandle& model = *body->model;
  if (!view.parts) {
    if (!model.IsFinishInitialize()) return;
    const Ref<Node> node = model.GetNodeTransform(part.partsName);
    view.parts = node ? node : Ref<Node>(model.GetNode());
    if (const Ref<Node> partModel = model.GetNodeTransform(part.partsModelName)) {
      ModelHandle& handle = partModel->GetOrAdd<ModelHandle>();
      handle.Initialize(GameLayer::kFieldEnemy);
      view.modelHandle = handle;
      if (part.death) {
        handle.SetMatCap(1);
        handle.FadeOut(0.25F);
      }
    }
    // Where the part stands is known once its body stands still.
    part.basPos.y = -999;
    return;
  }
  if (part.basPos.y >= -100) return;
  if (!model.IsCurrentAnimation(CharaModelHandle::ActKey::IDLING) || model.GetMotionTime() <= 1) return;
  const Vec3 at{view.parts->Position().x, part.body->basPos.y, part.body->basPos.z};
  part.basPos = at;
  part.pos = at;
  view.hpPos = at;
}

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
  machine.stepCtr = 0;
  tutorialSkill = false;
  if (tutorial) {
    TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
    mask.SetFrame(0, false, std::nullopt, true);
    mask.SetStickCursor(false);
  }
  return true;
}

}  // namespace battle
