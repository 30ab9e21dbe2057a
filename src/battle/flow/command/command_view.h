// CommandView: the command phase's screen in the battle scene. What the phase asks it to show goes to the part that
// shows it: the cards and the row of chosen cards to the deck, the wave's lines to the pop-ups, the counters, the
// wild power's hand-over and the master skill's question to the HUD's holders, and the motions and turns of the
// fighters to their models. The waits ask the same parts, and the loads of the wave.
#pragma once

#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/command/command_screen.h"

class CguiReplaceSpriteCtrl;
class CguiTextCtrl;
class uGUITweenScale;

namespace battle {

class BattleHud;
class BattleSetup;
class CommandDeck;
class FieldUpkeep;
class PopUps;
class StatusDisplay;

class CommandView final : public CommandScreen, public Tracked {
 public:
  CommandView(BattleSceneState& state, BattleSetup& setup, BattleHud& hud, CommandDeck& deck, PopUps& popUps,
              FieldUpkeep& upkeep, StatusDisplay& status);
  ~CommandView() override;

  void ResetCards() override;
  void ShowTurn(const std::string& text, const TurnBanner& banner) override;
  void FaceCommandCamera() override;
  void QueueTurnLines(int waveTurn) override;
  void HideDeck() override;
  void ShowStatuses() override;
  void DispCardInfo() override;

  void ShowDealtCards() override;
  bool DeckOpened() const override;
  bool EnemiesReady() const override;
  void ShowLoading(bool shown) override;
  void SetNumYaseiTotal(int total) override;

  void TouchWaitAction(const Ref<Node>& touch) override;
  void ShowChosen(const FriendsCommand& cmd) override;
  void ShowSelectionComplete() override;
  void ShowChainHints(const std::vector<bool>& hints) override;
  void ShowSelectFrame(const Friends& member, const std::string& clip) override;
  void ShowTakenBack(const FriendsCommand& cmd) override;
  void TurnToBattle() override;

  void OpenSkillWindow(const PlayerSkillQuestion& question) override;
  bool SkillWindowOpened() const override;
  bool SkillNoticeShown() const override;
  void ClearSkillTutorialMask() override;
  void ShowSkillChoice(bool choosing) override;

  void ShowPlasmShare(bool shown) override;
  bool PlasmShareCounts() const override;
  void ShowWildPowerBonus(const Friends& member, int shown) override;

  void RefreshDeck(bool phaseEnded) override;

 private:
  // A slot's wild-power bonus, found once: its text, the plus beside it and the icon with one pulse per level.
  struct Bonus {
    Ref<CguiTextCtrl> text;
    Ref<CguiTextCtrl> plus;
    Ref<CguiReplaceSpriteCtrl> icon;
    std::vector<Ref<uGUITweenScale>> pulses;
    int shown = -1;
  };

  Battle& b() const { return state_.b(); }
  Bonus* BonusOf(const Friends& member);
  bool OnSkillAnswer(int index);
  void ShowEnemies(bool phaseEnded);
  void Appear(const Enemy& enemy, float time);

  BattleSceneState& state_;
  BattleSetup& setup_;
  BattleHud& hud_;
  CommandDeck& deck_;
  PopUps& popUps_;
  FieldUpkeep& upkeep_;
  StatusDisplay& status_;
  std::vector<Bonus> bonus_;
  // The cue sheet of the last choice's voice, which the next choice stops.
  std::string selVoice;
};

}  // namespace battle
