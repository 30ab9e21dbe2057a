// The command phase's rules without its screen: what a frame of the choice does with its input, when the player may
// take a card back, which hand cards hint at a chain, what the turn counter and banner show, which sound a choice
// makes, and how the shared wild power is counted over to the members. Each is a plain function of what it reads.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/state/battle.h"
#include "engine/base/enums.h"

namespace battle {

// The choice of commands is made by the battle itself: without a captain, in auto mode and in a tactics duel.
bool ChoosesAutomatically(const Battle& b);

// The take-back of the last card holds the frame: asked for, outside the tutorial, with a captain and no duel.
bool TakesBack(const Battle& b, bool tutorialRuns, bool cancelCardBtn);

// What a frame of the choice does, in the order of its tests.
NAMED_ENUM(SelectAction, ContinueOffer, GameClear, WaveClear, ExtraAction, PlayerSkill, ChooseCard);
struct SelectFacts {
  bool partyDown = false;
  bool hasTarget = false;
  bool training = false;
  int turnCount = 0;
  int trainingTurn = 0;
  bool add = false;
  bool skill = false;
};
SelectAction SelectActionOf(const SelectFacts& facts);
// Every party member is down, as the choice counts it after the HP are normalised.
bool PartyDown(const Battle& b);

// The turn counter of the HUD: "回合 " and the turn, with the limit of a training battle or of a tactics duel.
std::string TurnText(const Battle& b, int trainingTurn, int pvpTrainingTurn);
// The digits of the turn banner: two nines from 100 on, the tens and units from 10, else the units alone.
struct TurnBanner {
  int first = 0;
  std::optional<int> second;
  friend bool operator==(const TurnBanner&, const TurnBanner&) = default;
};
TurnBanner TurnBannerOf(int turn);

// The sound of a choice: the chain's decision from a group of two on, with a captain; else the plain choice.
std::string SelectionSound(int lastGroup, bool noCaptain);

// Which party members' hand cards hint that they would extend the chain that the chosen commands end in. After a
// take-back the groups are formed by card kind and distinct members alone.
std::vector<bool> ChainHints(const Battle& b, bool afterTakeBack);

// The selection frame of a member who has just chosen: "BLEED" while it bleeds or burns, else "SELECT".
std::string SelectFrameClip(const Battle& b, const Friends& member);

// The wild power's hand-over on screen, once a frame from the choice on: the progress `wildDisp` (0 to 1) and the
// pool, which is negated when the hand-over starts counting down and 0 once it has.
struct WildCount {
  int pool = 0;
  float wildDisp = 0;
};
// One frame of the count-down; `term` cuts it short. Gives the total to show.
int CountWildPower(WildCount& count, float deltaTime, bool term);
// What a member's bonus shows: its share, growing with the hand-over while the pool is not 0, and 0 once the member
// has given more commands than its PLASM_DURATION allows.
int ShownWildPower(const WildCount& count, int share, int plasmDuration, int commandsOfMember);
// The increments of the member's shown PLASM_DURATION buffs: the commands after its first that keep its bonus shown.
int PlasmDurationShown(const Chara& member);
// "12.5%" for 125, empty below 1.
std::string WildPowerText(int shown);
// The colour level of a shown bonus, 0 to 3, and its colours.
int WildPowerLevel(int shown);
struct WildPowerColours {
  std::array<int, 3> text;
  std::array<int, 3> outline1;
  std::array<int, 3> outline2;
  std::array<int, 3> shadow;
};
const WildPowerColours& WildPowerColoursOf(int level);

}  // namespace battle
