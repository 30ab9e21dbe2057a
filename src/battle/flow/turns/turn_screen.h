// TurnScreen: the screen's form of what a party's turn shows: it speaks to the HUD (banners, counters, skill pop-ups,
// the action cards), the field's camera, its character cameras and layers, the pop-ups, the deck, and the production
// player of the arts, which it makes once under the field. The turn decides; this class only shows and tells what
// still plays.
#pragma once

#include <memory>
#include <optional>

#include "battle/flow/turns/turn_display.h"
#include "core/scene/scene_part.h"
#include "core/sound/sound_manager.h"
#include "render/effects/effect_data.h"

class AuthPlayer;
class CguiAECtrl;
class CguiTextCtrl;

namespace battle {

class BattleCamera;
class BattleEntry;
class BattleHud;
class CommandDeck;
class FieldUpkeep;
class PopUps;
struct ActionCutInView;
struct StaySkillView;

class TurnScreen final : public ScenePart, public TurnDisplay {
 public:
  TurnScreen(BattleSceneState& state, BattleHud& hud, BattleCamera& camera, FieldUpkeep& upkeep, CommandDeck& deck,
             PopUps& popUps, BattleEntry& entry);
  ~TurnScreen() override;

  // The battle's production player (`authPlayer` of the shared state), made once under the field; and what the
  // tickling leaves behind when the scene is left.
  void OnEnableScene() override;
  void OnDisableScene() override;

  void SetBattleCamera(const BattleCameraSetting& setting) override;
  void StartPlayerTurn() override;
  void ShowTurnBanner(int turn, const std::string& caption, const TurnBanner& banner) override;
  bool DeckShown() const override;
  int WildPowerShown() const override;
  void SetNumYaseiTotal(int shown) override;
  void PlaySe(std::string_view name) override;
  float PlayVoice(const Chara& chr, VOICE_TYPE voice) override;
  bool PlayerLinesPending() override;
  void DropEnemyLines() override;

  void HideScheduledSkills(Side side) override;
  void DispScheduledSkill(Side side) override;
  void ClearWaitIcons() override;
  void AddWaitIcon(const Chara& chr, bool paralysis, bool silence) override;
  bool HasWaitIcons() const override;
  void HideWaitSkills(Side side) override;
  void DispWaitSkill(Side side) override;
  CameraType CameraInForce() const override;
  void SetSkillCamera(const Action& act) override;

  void PlayCardImages(const FriendsCommand& cmd) override;
  void EndChainCount(Side side) override;
  void DispChainCount(Side side) override;
  void StartChainProduction(Side side, const FriendsCommand& head, int n, const ChainOption& option) override;
  bool ChainBannerPlays() const override;
  void EndChainProduction(Side side) override;

  void StartActionCard(Side side, const FriendsCommand& cmd) override;
  void ShowActionCard(Side side, const FriendsCommand& cmd, bool landed, bool ending) override;
  void UpdateActionCard(FriendsCommand& cmd) override;
  void HideActionCards(Side side) override;
  bool HugeFadePlays() const override;

  void LoadProduction(const TurnSide& side, const FriendsCommand& cmd) override;
  bool ProductionLoaded() const override;
  void PlayProduction(const FriendsCommand& cmd) override;
  bool ProductionFinished() const override;
  void EndProduction() override;
  void SetLoading(bool shown) override;

  void SetDeadCamera(Vec3 pos, Vec3 lok, bool follow) override;
  void StartTickle() override;
  bool TickleStartPlays() const override;
  void StartLaugh(const TurnSide& side, const Chara& chr, Vec3 effectPos) override;
  void MoveLaugh(Vec3 effectPos) override;
  void EndLaugh() override;
  void ShowTickleResult(const TurnSide& side, bool tickled) override;
  bool TickleResultPlays() const override;
  void HideTickleResult() override;

  void FadeOtherSide(const TurnSide& side, bool in, float time) override;
  void CullOtherSide(const TurnSide& side, bool shown) override;

 private:
  struct ActionCards;

  std::vector<StaySkillView>& StayList(Side side) const;
  std::vector<StaySkillView>& ScheduledList(Side side) const;
  // The side's three action cards: BEAT, ACTION, TRY.
  ActionCards Cards(Side side) const;
  const ActionCutInView& Gauge(Side side) const;
  void ShowKpGauge(Side side, const FriendsCommand& cmd, float shown) const;

  BattleSceneState& state_;
  BattleHud& hud_;
  BattleCamera& camera_;
  FieldUpkeep& upkeep_;
  CommandDeck& deck_;
  PopUps& popUps_;
  BattleEntry& entry_;

  // What the tickling shows: its effect and its looping sound.
  Shared<EffectData> effTickle;
  std::optional<SoundManager::Playback> seTickle;
  // The MP that the ACTION card shows, as a share of the gauge.
  float dspKp = 0;
};

}  // namespace battle
