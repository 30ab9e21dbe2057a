/*
 * Decides for the command phase what a frame's input leads to and turns battle state into what the
 * HUD shows or plays. The functions keep nothing between calls; only CountWildPower writes, to the
 * count it is given, which the caller hands back in on the next frame. The chain hints rest on a
 * walk through the chosen commands that finds the group they end in.
 */
#include "battle/flow/command/command_rules.h"

#include <cmath>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/cards/cards.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;

constexpr int kBannerMax = 100;
constexpr int kTen = 10;
constexpr int kNoType = -1;

// A missing card counts as a kind of its own, so two commands without cards compare as equal.
int KindOf(const Shared<CardInfo>& card) { return card ? static_cast<int>(card->card.type) : kNoType; }

// The kind and members of the chain group that the commands end in; kind 0 for a group led by an INAUDIBLE member.
struct LastGroup {
  int kind = kNoType;
  std::vector<int> members;
};

// Splits the commands greedily and overwrites the group each time, so the last one remains. Three
// cards of one kind from members 1, 2 and 1 give {1, 2} and then {1}, as no member joins a group
// twice. With no commands the kind stays kNoType.
LastGroup LastGroupOf(const std::vector<Shared<FriendsCommand>>& commands, bool afterTakeBack) {
  LastGroup group;
  for (int start = 0; start < Count(commands);) {
    const FriendsCommand& first = *commands[start];
    const bool deaf = !afterTakeBack && IsInaudible(*first.chara, false);
    group = {.kind = deaf ? 0 : KindOf(first.card), .members = {first.chara->idx}};
    int end = start;
    while (!deaf && end + 1 < Count(commands)) {
      const FriendsCommand& next = *commands[end + 1];
      if (KindOf(next.card) != KindOf(first.card) || Contains(group.members, next.chara->idx)) break;
      // An inaudible member or a silenced command on either side ends the group; the next command
      // then leads a new one.
      if (!afterTakeBack && (IsInaudible(*next.chara, false) || first.silence || next.silence)) break;
      group.members.push_back(next.chara->idx);
      ++end;
    }
    start = end + 1;
  }
  return group;
}

}  // namespace

bool ChoosesAutomatically(const Battle& b) { return b.noCaptain || b.autoOrder > 0 || b.pvpTraining != 0; }

// Auto mode by itself does not refuse the take-back, unlike a missing captain or a duel.
bool TakesBack(const Battle& b, bool tutorialRuns, bool cancelCardBtn) {
  return !tutorialRuns && cancelCardBtn && !b.noCaptain && b.pvpTraining == 0;
}

SelectAction SelectActionOf(const SelectFacts& facts) {
  if (facts.partyDown) return SelectAction::ContinueOffer;
  if (!facts.hasTarget && !facts.training) return SelectAction::WaveClear;
  // The limit's own turn is still played: with a limit of 10, turn 11 is the first to end the
  // training.
  if (facts.training && facts.turnCount > facts.trainingTurn) return SelectAction::GameClear;
  // One action a frame: if both are pressed, the extra action wins and the skill press is dropped.
  if (facts.add) return SelectAction::ExtraAction;
  if (facts.skill) return SelectAction::PlayerSkill;
  return SelectAction::ChooseCard;
}

bool PartyDown(const Battle& b) {
  // A member counts as down at its escapeHp, which may lie above 0. An empty party counts as down
  // too.
  return std::ranges::all_of(b.player, [](const Friends* member) { return member->newHp <= member->escapeHp; });
}

std::string TurnText(const Battle& b, int trainingTurn, int pvpTrainingTurn) {
  std::string text = "回合 " + std::to_string(b.turnCount);
  // Turn 3 of a training battle with a limit of 10 reads "回合 3/10"; training takes precedence over
  // a duel.
  if (b.trainingBattle) {
    text += "/" + std::to_string(trainingTurn);
  } else if (b.pvpTraining != 0) {
    text += "/" + std::to_string(pvpTrainingTurn);
  }
  return text;
}

TurnBanner TurnBannerOf(int turn) {
  if (turn >= kBannerMax) return {.first = 9, .second = 9};
  // Turn 20 gives a second digit of 0, which differs from the missing second digit of turn 7.
  if (turn >= kTen) return {.first = turn / kTen, .second = turn % kTen};
  return {.first = turn};
}

std::string SelectionSound(int lastGroup, bool noCaptain) {
  if (lastGroup < 2 || noCaptain) return "prd_se_action_select";
  return "prd_se_chain_" + std::to_string(lastGroup) + "_decide";
}

// Gives one entry for each party member in party order, so a position in the result matches the
// position in `player`.
std::vector<bool> ChainHints(const Battle& b, bool afterTakeBack) {
  const LastGroup group = LastGroupOf(b.plyCmd, afterTakeBack);
  std::vector<bool> hints;
  for (const Friends* member : b.player) {
    hints.push_back(member->card && KindOf(member->card) == group.kind && !Contains(group.members, member->idx) &&
                    CheckAct(*member) && !b.noCaptain && !IsInaudible(*member, false));
  }
  return hints;
}

std::string SelectFrameClip(const Battle& b, const Friends& member) {
  const bool hurts = GetAbnormalChara(b, BuffType::BLEED, member, false) != nullptr ||
                     GetAbnormalChara(b, BuffType::BURNED, member, false) != nullptr;
  return hurts ? "BLEED" : "SELECT";
}

int CountWildPower(WildCount& count, float deltaTime, bool term) {
  if (term) {
    count.wildDisp = 1;
    count.pool = 0;
    return 0;
  }
  if (count.pool < 0) {
    count.wildDisp += deltaTime;
    if (count.wildDisp >= 1) {
      count.wildDisp = 1;
      count.pool = 0;
      return 0;
    }
  }
  // The pool is cut to whole units before it is scaled: -125 at a progress of 0.25 gives 0.75 * 12
  // = 9. A positive pool leaves the progress alone and keeps its full total on show.
  return TruncateToInt((1 - count.wildDisp) * static_cast<float>(std::abs(count.pool / kTen)));
}

int ShownWildPower(const WildCount& count, int share, int plasmDuration, int commandsOfMember) {
  // With a share of 40, half the progress shows 20; once the pool is 0 the whole 40 is shown.
  const int value = count.pool != 0 ? TruncateToInt(count.wildDisp * static_cast<float>(share)) : share;
  // With a duration of 1 the bonus survives one command and shows 0 from the second on.
  return plasmDuration < commandsOfMember ? 0 : value;
}

int PlasmDurationShown(const Chara& member) {
  int increments = 0;
  for (const Shared<Buff>& buff : member.buff) {
    // Several active buffs add up: increments of 1 and 2 give 3.
    if (buff->IsActive(BuffType::PLASM_DURATION)) increments += buff->increment;
  }
  return increments;
}

std::string WildPowerText(int shown) {
  if (shown < 1) return {};
  // The last digit is the tenth, so 5 reads "0.5%".
  return std::to_string(shown / kTen) + "." + std::to_string(shown % kTen) + "%";
}

int WildPowerLevel(int shown) {
  constexpr int kStep = 200;
  // Each 200 is a level: 199 gives 0, 200 gives 1, and from 600 on it stays at 3.
  return std::clamp(shown / kStep, 0, 3);
}

const WildPowerColours& WildPowerColoursOf(int level) {
  static constexpr std::array<int, 3> kGreen1{76, 138, 1};
  static constexpr std::array<int, 3> kGreen2{26, 64, 2};
  static constexpr std::array<WildPowerColours, 4> kRows{{
      {{255, 251, 235}, kGreen1, kGreen2, kGreen2},
      {{247, 251, 90}, kGreen1, kGreen2, kGreen2},
      {{255, 153, 7}, kGreen1, kGreen2, kGreen2},
      {{255, 78, 0}, {255, 252, 0}, {255, 252, 0}, {255, 78, 0}},
  }};
  // The clamp keeps `at` from throwing for a level out of range, and the static table keeps the
  // returned reference valid.
  return kRows.at(static_cast<std::size_t>(std::clamp(level, 0, 3)));
}

}  // namespace battle
