// TurnDisplay: what a party's turn shows beyond the fighters' models, and the shown things it waits on: the HUD's
// banners, counters and skill pop-ups, the field camera's settings and layers, the arts' productions and the
// tickling's close-up. The class itself is the silent form, in which everything shown has already played out; the
// screen's form (TurnScreen) shows it. Each call names the side whose twins it uses.
#pragma once

#include <string>
#include <string_view>

#include "battle/flow/command/command_rules.h"
#include "battle/flow/turns/turn_rules.h"
#include "core/sound/sound_def.h"

namespace battle {

class TurnDisplay {
 public:
  virtual ~TurnDisplay() = default;

  // The start of a turn: the battle camera's orbit, the HUD's clock of the row of playing cards, the opponent's turn
  // banner, and the wild-power total as the HUD shows it.
  virtual void SetBattleCamera(const BattleCameraSetting& /*setting*/) {}
  virtual void StartPlayerTurn() {}
  virtual void ShowTurnBanner(int /*turn*/, const std::string& /*caption*/, const TurnBanner& /*banner*/) {}
  virtual bool DeckShown() const { return false; }
  virtual int WildPowerShown() const { return wildPowerShown_; }
  virtual void SetNumYaseiTotal(int shown) { wildPowerShown_ = shown; }
  virtual void PlaySe(std::string_view /*name*/) {}
  // A fighter's voice; its length in seconds.
  virtual float PlayVoice(const Chara& /*chr*/, VOICE_TYPE /*voice*/) { return 0; }

  // The wave's pop-ups: whether a line for the player is queued or showing (it shows while the turn waits for it,
  // outside the deck too), and the enemy's lines, which a cleared wave drops.
  virtual bool PlayerLinesPending() { return false; }
  virtual void DropEnemyLines() {}

  // The scheduled skills that fired, and the waiting skills' pop-ups (`waitIcon`).
  virtual void HideScheduledSkills(Side /*side*/) {}
  virtual void DispScheduledSkill(Side /*side*/) {}
  virtual void ClearWaitIcons() { waitIcons_ = 0; }
  virtual void AddWaitIcon(const Chara& /*chr*/, bool /*paralysis*/, bool /*silence*/) { ++waitIcons_; }
  virtual bool HasWaitIcons() const { return waitIcons_ > 0; }
  virtual void HideWaitSkills(Side /*side*/) {}
  virtual void DispWaitSkill(Side /*side*/) {}
  // The camera type in force, and the close-up of the waiting skills.
  virtual CameraType CameraInForce() const { return cameraInForce_; }
  virtual void SetSkillCamera(const Action& /*act*/) {}

  // A command starts: its card's animated images play; the chain counter ends.
  virtual void PlayCardImages(const FriendsCommand& /*cmd*/) {}
  virtual void EndChainCount(Side /*side*/) {}
  virtual void DispChainCount(Side /*side*/) {}

  // The chain production: the members' cameras split the screen, the banner plays, and everything goes back.
  virtual void StartChainProduction(Side /*side*/, const FriendsCommand& /*head*/, int /*n*/,
                                    const ChainOption& /*option*/) {}
  virtual bool ChainBannerPlays() const { return false; }
  virtual void EndChainProduction(Side /*side*/) {}

  // The action card of a command without arts, from its start to its end; UpdateActionCard lets the row of playing
  // cards move on.
  virtual void StartActionCard(Side /*side*/, const FriendsCommand& /*cmd*/) {}
  virtual void ShowActionCard(Side /*side*/, const FriendsCommand& /*cmd*/, bool /*landed*/, bool /*ending*/) {}
  virtual void UpdateActionCard(FriendsCommand& /*cmd*/) {}
  // The turn's end: the cut-ins go, and the party's row lets go of the cards that the turn never played.
  virtual void HideActionCards(Side /*side*/) {}
  // A huge enemy's fade plays.
  virtual bool HugeFadePlays() const { return false; }

  // The arts' production: loaded, played, finished and taken down.
  virtual void LoadProduction(const TurnSide& /*side*/, const FriendsCommand& /*cmd*/) {}
  virtual bool ProductionLoaded() const { return true; }
  virtual void PlayProduction(const FriendsCommand& /*cmd*/) {}
  virtual bool ProductionFinished() const { return true; }
  virtual void EndProduction() {}
  // Shows the shared loading indicator while a production takes long to load.
  virtual void SetLoading(bool /*shown*/) {}

  // The tickling's close-up: where the camera stands and looks; `follow` moves the camera's targets along.
  virtual void SetDeadCamera(Vec3 /*pos*/, Vec3 /*lok*/, bool /*follow*/) {}
  // The tickling: its start banner, the laughing effect and sound, and its result banner.
  virtual void StartTickle() {}
  virtual bool TickleStartPlays() const { return false; }
  virtual void StartLaugh(const TurnSide& /*side*/, const Chara& /*chr*/, Vec3 /*effectPos*/) {}
  virtual void MoveLaugh(Vec3 /*effectPos*/) {}
  virtual void EndLaugh() {}
  virtual void ShowTickleResult(const TurnSide& /*side*/, bool /*tickled*/) {}
  virtual bool TickleResultPlays() const { return false; }
  virtual void HideTickleResult() {}

  // The ailment ticks: the other side fades out and leaves the field camera's view, and comes back at the turn's end.
  virtual void FadeOtherSide(const TurnSide& /*side*/, bool /*in*/, float /*time*/) {}
  virtual void CullOtherSide(const TurnSide& /*side*/, bool /*shown*/) {}

 protected:
  CameraType cameraInForce_ = CameraType::None;

 private:
  int wildPowerShown_ = 0;
  int waitIcons_ = 0;
};

}  // namespace battle
