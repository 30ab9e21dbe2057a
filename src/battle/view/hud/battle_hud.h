// BattleHud: the battle's 2D display over the field. It builds the HUD, the menu and the information window with their
// holders once, puts them in their starting state at every enable, and refreshes the HUD once a frame (DispGui): the
// command bar with its counters and switches, the one-shot banners, the chain banner and counters, the extra-action
// gauge, the card counter, the auto notice, the captain's caution and the training score holders. Between those it
// runs the deck's and the field gauges' shares of the refresh. It decides nothing about the battle.
//
// The steps call its displays at their moments: the waiting-skill marks and pop-ups, the scheduled-skill pop-ups, the
// chain counters, the row of playing cards, the card texts, the wild-power total, and the choice of the one huge enemy
// whose model is drawn.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/turns/turn_rules.h"
#include "battle/view/hud/battle_gui.h"
#include "battle/view/hud/hud_rules.h"
#include "core/scene/scene_part.h"

namespace battle {

// What other parts of the screen add to the HUD's refresh, each in its place of DispGui's order, and the objects of the
// row of playing cards that they own. A part overrides what it has and adds itself with `AddShare`.
class BattleCamera;
class BattleSetup;
struct TurnBanner;

class HudShare {
 public:
  virtual ~HudShare() = default;
  // In the command camera: the command deck; in any other: its close.
  virtual void DispCommandDeck(const GuiFrame& /*frame*/) {}
  virtual void CloseCommandDeck(const GuiFrame& /*frame*/) {}
  // Once production busy is known: the field gauges and the damage numbers.
  virtual void DispFieldGauges(const GuiFrame& /*frame*/) {}
  // Last: the slots' stage pictures.
  virtual void DispSlotPictures(const GuiFrame& /*frame*/) {}
  // A card's object in the row of playing cards, plain or arts; and the row's chain marker of a number. None for none.
  virtual Ref<Node> ActionCardObject(const CardInfo& /*card*/, bool /*arts*/) { return nullptr; }
  virtual Ref<Node> ActionChainMarker(int /*mark*/) { return nullptr; }
};

// A waiting skill's pop-up that waits for a free icon: the member's icon, and whether it is paralysed or silenced.
struct WaitIcon {
  Shared<gfx::Texture> icon;
  bool paralysis = false;
  bool silence = false;
};

class BattleHud final : public ScenePart, public Presenter {
 public:
  // At each enable the HUD shows the battle that `setup` has built, so it follows the entry in the visit's hooks. It
  // shows by the camera's type and production player.
  BattleHud(BattleSceneState& state, const BattleSetup& setup, const BattleCamera& camera);
  ~BattleHud() override;

  // `share` must outlive the HUD.
  void AddShare(HudShare& share) { shares_.push_back(&share); }

  // The widgets' starting state, the result record's start, and what the new battle shows from its start.
  void OnEnableScene() override;
  // Once the entry has restored a stored battle (or started a new one): the wave that it stands in, and the party's
  // icons on the menu.
  void OnStartSceneFade() override;
  void OnDisableScene() override;
  // The refresh of the frame, unless a tactics banner waits to be played.
  bool Update() override;
  // The choice of the huge enemy's model, which comes before the camera in the frame, in the fade-in's wait, at the
  // start and the stop of control and in every frame of the fade-out.
  ScenePart& HugeModels() { return hugeModels_; }

  // Once the battle is built: the master skill's and the tactics' widgets, the menu's missions and the slots' arts
  // glows; and, once its switches are known, the switches, the gauge and the counters from their start.
  void ShowStart(const BattleSetup& setup);
  void ShowSwitches(const BattleSetup& setup);
  // The wave counters of the HUD and the menu, as a wave starts and as a stored battle resumes; in a training battle
  // the menu's counts the boss's defeats instead.
  void ShowWaveCounter(const Battle& b);
  // A stored battle resumed: its switches, its turn on the HUD and the menu, its wild power and the waiting marks.
  void ShowRestored(const Battle& b);
  // The turn counters of the HUD (`caption`) and the menu (`turn`), and the turn banner's number, as a turn opens.
  void ShowTurnCounter(int turn, const std::string& caption, const TurnBanner& banner);

  // The refresh of one frame, after the step, the effects, HugeModelDisp and the camera; the scene skips it while a
  // tactics banner waits to be played (bit 0 or 1 of `tacticsStep`).
  void DispGui();
  // What DispGui worked out for the deck and the field gauges in this frame.
  const GuiFrame& Frame() const { return frame_; }

  // The waiting-skill mark of a member's slot, from its skill's uses and its ailments.
  void DispWaitAction(const Friends& ply);
  // A touch on a slot's mark switches its member's waiting skill, where that is allowed.
  void DispWaitAction(const Ref<Node>& tmp);
  void DispWaitAction(WaitMarkView& tmp, bool b, int n, bool dis);

  // Pop up the next pending waiting skill (`waitIcon`) or scheduled skill (`scheduleActionDup` of the battle) on a free
  // icon of `lst`, at most one every 0.066 s; called every frame while their sub-step runs.
  void DispWaitSkill(std::vector<StaySkillView>& lst);
  void DispScheduledSkill(std::vector<StaySkillView>& lst);

  // The same for a side's lists: the party's own, or the opposing side's (the enemies' scheduled skills, the
  // opponent's waiting skills); and their icons hidden all at once, as a sub-step starts.
  void DispWaitSkill(Side side) { DispWaitSkill(WaitSkillsOf(side)); }
  void DispScheduledSkill(Side side) { DispScheduledSkill(ScheduledSkillsOf(side)); }
  void HideWaitSkills(Side side);
  void HideScheduledSkills(Side side);
  // A member's waiting skill joins the queue of pop-ups, with the member's icon.
  void AddWaitIcon(const Chara& chr, bool paralysis, bool silence);
  std::vector<StaySkillView>& WaitSkillsOf(Side side);
  std::vector<StaySkillView>& ScheduledSkillsOf(Side side);

  // The chain counter of the party, and of the opponent, at `chainCount` of the battle.
  void DispChainCount();
  void DispPvpChainCount();
  void DispChainCount(Side side) { side == Side::Player ? DispChainCount() : DispPvpChainCount(); }

  // `pc` has been played: its cards and chain markers leave the row of playing cards, which slides left.
  void UpdateActionCard(FriendsCommand& pc);
  // The turn is over: the cards that it never played (a cleared wave leaves them) leave the row with their markers.
  void ClearActionCards();

  // Empties both card information texts.
  void DispCardInfo();
  // The wild-power total, in whole points.
  void SetNumYaseiTotal(int wp);

  // The command deck opens for a turn: the turn banner (with the extra actions that it brings), the extra-action gauge
  // and card counter, the bar's counters and menu, and neither chain counter nor cut-in.
  void OnDeckOpens();

  // Chooses the one huge enemy whose model is drawn (`dispHuge`), and attaches and places the parts of bodies.
  void HugeModelDisp();

  // The presenter's hooks that the HUD shows.
  void ShowStatus(const Chara& chr) override;
  void ClearCardTexts() override { DispCardInfo(); }
  void ShowSwitchedCards(const std::vector<Friends*>& /*members*/) override { DispCardInfo(); }
  void ShowTrainingRevive() override;
  void ShowPvpTrainingVerdict() override;

  // The answer to the master skill's confirmation: moves command selection on, unless the answer comes after it has
  // left the question; true, so that the window closes. `tutorialSkill` is the tutorial's pointer at the answer.
  bool SkillWindow(int index, bool& tutorialSkill);

  // The holders, built once with the panels. The front panel's is the list of its parts' views, of which each part of
  // the screen asks for those that it shows.
  GUI& guiData() { return *guiData_; }
  MasterSkillView& masterSkill() { return guiData_->masterSkill; }
  DeckView& deck() { return guiData_->deck; }
  ActGaugeView& actGauge() { return guiData_->actGauge; }
  CommandBarView& bar() { return guiData_->bar; }
  PlasmShareView& plasmShare() { return guiData_->plasmShare; }
  BannersView& banners() { return guiData_->banners; }
  ChainView& chain() { return guiData_->chain; }
  CutInsView& cutIns() { return guiData_->cutIns; }
  SkillPopUpsView& skillPopUps() { return guiData_->skillPopUps; }
  NoticesView& notices() { return guiData_->notices; }
  TrainingView& training() { return guiData_->training; }
  TacticsView& tactics() { return guiData_->tactics; }
  TickleView& tickle() { return guiData_->tickle; }
  BackGUI& backGui() { return *backGui_; }
  MenuGUI& menuGui() { return *menuGui_; }
  InfoGUI& infoGui() { return *infoGui_; }
  Ref<Node> frontPanel() const { return frontPanel_; }
  Ref<Node> backPanel() const { return backPanel_; }
  Ref<Node> menuPanel() const { return menuPanel_; }
  Ref<Node> infoPanel() const { return infoPanel_; }
  Ref<Node> debugPanel() const { return debugPanel_; }

  // The pending waiting-skill pop-ups, which the turns fill, and the time until the next pop-up may show.
  std::vector<WaitIcon> waitIcon;
  float waitDisp = 0;
  // The huge enemy drawn in this frame, or none; the field's late update follows its legs.
  Enemy* dispHuge = nullptr;
  // Seconds since the row of playing cards last changed.
  float actionCardTime = 0;
  // What the gauge and the card counter show.
  int dspCount = 0;
  // The battle tutorial's panel, which its driver hands over when it makes it; the menu button hides behind it.
  Ref<Node> tutorialPanel;

 private:
  void CreatePanels();
  // The holders' settings that the templates leave to the code.
  void PrepareGui();

  // The steps of DispGui.
  void CommandBar();
  void ActionCardRow();
  void CleanUpProductions();
  void ExtraActionGauge();
  void CardCounter();
  void AutoNoticeStep();
  void TrainingScoreHolders();
  void CaptainCaution();
  bool ProductionShown() const;
  bool ModelReady(const Chara& chr) const;
  // A part of a huge enemy takes its place on its body's model: its node and model once the body has loaded, its
  // position once the body has idled for a second.
  void AttachPart(Enemy& part);
  void HideTacticsSkill();
  void ShowChainCount(const ChainCountView& counter);
  void HideHugeFade();
  // The widgets' state at the start of every battle.
  void ResetWidgets();
  // The parts of OnDeckOpens.
  void ShowTurnBanner(const Battle& b);
  void ReadyActGauge();
  void ReadyBar();
  void HideCounters();
  // Moves a row object out of the row, to where unused cards and markers wait.
  void Park(const Ref<Node>& object);
  void ParkMarker(FriendsCommand& cmd);
  void ParkActionCards(const FriendsCommand& cmd);

  // HugeModelDisp as a part of the frame of its own.
  class HugeModelPart final : public ScenePart {
   public:
    explicit HugeModelPart(BattleHud& hud) : hud_(hud) {}
    bool Update() override {
      hud_.HugeModelDisp();
      return true;
    }
    void OnStartSceneFadeWait() override { hud_.HugeModelDisp(); }
    void OnStartControl() override { hud_.HugeModelDisp(); }
    void OnStopControl() override { hud_.HugeModelDisp(); }
    void OnStopControlFadeWait() override { hud_.HugeModelDisp(); }

   private:
    BattleHud& hud_;
  };

  BattleSceneState& state_;
  const BattleSetup& setup_;
  const BattleCamera& camera_;
  HugeModelPart hugeModels_{*this};
  std::vector<HudShare*> shares_;

  Ref<Node> frontPanel_;
  Ref<Node> backPanel_;
  Ref<Node> menuPanel_;
  Ref<Node> infoPanel_;
  Ref<Node> debugPanel_;
  std::optional<GUI> guiData_;
  std::optional<BackGUI> backGui_;
  std::optional<MenuGUI> menuGui_;
  std::optional<InfoGUI> infoGui_;

  GuiFrame frame_;
  // What the menu shows; each of its values is kept until its moment comes again, as the menu is shown anew.
  MenuValues menuValues_;
  // The skinned meshes of each huge enemy's model, found once it has loaded.
  std::unordered_map<const Enemy*, std::vector<Ref<Node>>> hugeMeshes_;
};

}  // namespace battle
