/*
 * Chooses what the opponent's party plays and hands it over for resolution. CheckVersusCommand
 * collects the members able to act, CountOf settles the number of commands, and one of two players
 * picks the sequence: PlayCarelessly at random, PlayCleverly by scoring each ordering with
 * ScoreSequence. AddCommand then turns each play into a command in `vssCmd`, and CheckCommand
 * resolves them together. Dealing cards and drawing numbers both happen on the way, so the steps
 * cannot be swapped without changing the outcome.
 */
#include "battle/rules/decisions/versus_decisions.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/chains/command_resolution.h"
#include "battle/rules/decisions/enemy_decisions.h"

namespace battle {
namespace {

constexpr int kCommands = 3;
constexpr int kMostCommands = 5;
// The chance in percent that a careless opponent buys one extra command.
constexpr int kStupidExtraChance = 20;
// The kind with which a marked ordering is kept, so that any later one may replace it.
constexpr int kMarkedKind = 3;

// A missing card counts as kind 0, which PlayCleverly never accepts as the kind of an ordering.
int KindOf(const Shared<CardInfo>& card) { return card ? static_cast<int>(card->card.type) : 0; }

// Extra commands are paid for from `addActionVersus`. A careless opponent buys one at most, and
// draws for it only when it can pay; a clever one buys until it has five or runs short, so a stock
// of two and a half uses gives 5 commands and leaves half a use.
int CountOf(Battle& b) {
  int n = kCommands;
  if (b.vsStupid) {
    if (b.addActionVersus >= addActionUse && b.random.Range(0, kWhole) < kStupidExtraChance) {
      b.addActionVersus -= addActionUse;
      ++n;
    }
    return n;
  }
  while (n < kMostCommands && b.addActionVersus >= addActionUse) {
    b.addActionVersus -= addActionUse;
    ++n;
  }
  return n;
}

// The same member may be drawn again and then plays the card it was dealt in between. With nobody
// acting the result is empty and nothing is drawn.
VersusSequence PlayCarelessly(Battle& b, const std::vector<Friends*>& acting, int n) {
  VersusSequence played;
  while (!acting.empty()) {
    Friends* member = acting.at(b.random.Range(0, Count(acting)));
    played.push_back({member, member->card});
    member->card = nullptr;
    // Leaving before the deal means only `n` - 1 new cards are dealt, and the last member to play
    // is left without one.
    if (Count(played) == n) break;
    member->card = GetVssCard(b, true);
  }
  return played;
}

// Every ordering of `n` plays by the acting members, with repetition, the last position varying fastest.
class Orderings {
 public:
  Orderings(const std::vector<Friends*>& acting, const CardPile& extras, int n)
      : acting_(acting), extras_(extras), positions_(n, 0) {}

  // A member's first play uses its own card and each repeat takes the next extra. Positions 0, 0,
  // 1 give the first member's card, the first extra, then the second member's card. `acting_` must
  // not be empty, as position 0 is read at once.
  bool Next(VersusSequence& sequence) {
    if (done_) return false;
    sequence.clear();
    std::vector<bool> used(acting_.size(), false);
    int extra = 0;
    for (const int position : positions_) {
      Friends* member = acting_[position];
      if (!used[position]) {
        used[position] = true;
        sequence.push_back({member, member->card});
      } else {
        sequence.push_back({member, extra < Count(extras_) ? extras_[extra] : nullptr});
        ++extra;
      }
    }
    Advance();
    return true;
  }

 private:
  // Counts up like an odometer: two members and three plays run 000, 001, 010 and so on to 111, 8
  // orderings in all. The carry out of the first position ends the run.
  void Advance() {
    for (int k = Count(positions_) - 1; k >= 0; --k) {
      if (++positions_[k] < Count(acting_)) return;
      positions_[k] = 0;
    }
    done_ = true;
  }

  // Both are references, so the caller's lists must outlive the orderings.
  const std::vector<Friends*>& acting_;
  const CardPile& extras_;
  std::vector<int> positions_;
  bool done_ = false;
};

VersusSequence PlayCleverly(Battle& b, const std::vector<Friends*>& acting, int n) {
  const std::vector<bool> inaudible = Select(acting, [](const Friends* member) { return IsInaudible(*member, false); });
  CardPile extras;
  // The first play of an ordering is never a repeat, so `n` - 1 extras are enough for any of them.
  for (int k = 0; k < n - 1; ++k) extras.push_back(GetVssCard(b, true));
  if (acting.empty()) return {};

  std::optional<VersusSequence> best;
  SequenceScore bestScore;
  std::vector<VersusSequence> candidates;
  Orderings orderings(acting, extras, n);
  for (VersusSequence sequence; orderings.Next(sequence);) {
    const SequenceScore score = ScoreSequence(sequence, inaudible, acting);
    // An ordering whose last card has no kind never replaces the best. Otherwise a longer last
    // chain wins, and at equal length a kind that is not higher, so the later of two equals is
    // kept. If either side is marked, a score above 0 is enough, even against a longer chain.
    const bool replaces =
        (bestScore.kind == 0 && score.kind != 0) || (score.score == 0 && bestScore.score <= 0 && score.kind != 0) ||
        (score.score > 0 && score.kind != 0 &&
         (score.score > bestScore.score || (score.score == bestScore.score && bestScore.kind >= score.kind) ||
          score.marked || bestScore.marked));
    if (!replaces) continue;
    // A longer chain makes the marked orderings gathered so far worthless.
    if (score.score > bestScore.score) candidates.clear();
    if (score.marked) candidates.push_back(sequence);
    best = sequence;
    bestScore = {score.score, score.marked ? kMarkedKind : score.kind, score.marked};
  }
  if (!best) return {};
  // An unmarked best joins the marked ones in the draw. Without marked ones it is played directly
  // and no number is drawn.
  if (!candidates.empty() && !bestScore.marked) candidates.push_back(*best);
  VersusSequence played = candidates.empty() ? *best : candidates.at(b.random.Range(0, Count(candidates)));
  // The members hold the extra cards, in order, until the next turn deals again.
  for (int extra = 0; const VersusPlay& play : played) {
    // The plays keep their own cards, so this does not alter what is played. There is one extra
    // fewer than plays, so whoever plays last ends up with none.
    play.member->card = extra < Count(extras) ? extras[extra] : nullptr;
    ++extra;
  }
  return played;
}

void AddCommand(Battle& b, const VersusPlay& play) {
  Friends& member = *play.member;
  Shared<FriendsCommand> cmd = Share(FriendsCommand());
  cmd->chara = &member;
  cmd->card = play.card;
  // Each arts already chosen in `vssCmd` reserves a gauge: with 150 MP and a gauge of 100, a
  // member's first command uses arts and its second does not. Commands must therefore be appended
  // one at a time.
  if (member.arts && !IsSeal(member, false) && !IsIce(member, false) && !IsBurned(member, false) &&
      member.nowKp - member.maxKp * ArtsChosen(b.vssCmd, member) >= member.maxKp) {
    cmd->arts = std::max(member.artsLevel, 1);
    // A card of the arts' own kind lifts the level by one, so `artsLevel` 5 acts as 6.
    if (member.artsMax && play.card && member.arts->authParam.SynergyFlag == play.card->card.type) {
      cmd->synergy = true;
      ++cmd->arts;
    }
  }
  cmd->paralysis = IsParalysis(member, false) && b.random.Range(0, kWhole) < b.battleParam.paralysisFriends;
  cmd->silence = IsSilence(member, false);
  SetEnemyTarget(b);
  cmd->target = b.enemyTarget;
  b.vssCmd.push_back(cmd);
}

}  // namespace

// Splits the sequence into runs of neighbouring plays with the same card kind and different
// members, and scores only the last run. With three members, BEAT, ACTION, ACTION scores 2, but
// ACTION, ACTION, BEAT scores 0. `inaudible` must be in the order of `members`.
SequenceScore ScoreSequence(const VersusSequence& sequence, const std::vector<bool>& inaudible,
                            const std::vector<Friends*>& members) {
  const auto deaf = [&](const VersusPlay& play) { return inaudible.at(IndexOf(members, play.member)); };
  SequenceScore result;
  int lastStart = 0;
  int lastLength = 0;
  for (int start = 0; start < Count(sequence);) {
    const VersusPlay& first = sequence[start];
    std::vector<const Friends*> group{first.member};
    int end = start;
    while (end + 1 < Count(sequence)) {
      const VersusPlay& next = sequence[end + 1];
      // Tested before the kinds, so such a neighbour marks the ordering even where the cards would
      // not have matched.
      if (deaf(first) || deaf(next)) {
        result.marked = true;
        break;
      }
      if (KindOf(next.card) != KindOf(first.card) || Contains(group, next.member)) break;
      group.push_back(next.member);
      ++end;
    }
    lastStart = start;
    lastLength = end - start + 1;
    start = lastLength >= 2 ? end + 1 : start + 1;
  }
  if (!sequence.empty()) {
    result.score = lastLength >= 2 ? lastLength : 0;
    // The kind is set even for a last run of one, whose score is 0.
    result.kind = KindOf(sequence[lastStart].card);
  }
  return result;
}

void CheckVersusCommand(Battle& b) {
  b.vssWait.clear();
  b.enemySchedules.clear();
  std::vector<Friends*> acting;
  for (Friends* member : b.versus) {
    if (!CheckAct(*member)) continue;
    acting.push_back(member);
    Action& waiting = *b.vssWait.emplace_back(Share(Action()));
    waiting.chara = member;
  }
  // Emptied before AddCommand runs, since it counts the arts already chosen in this list.
  b.vssCmd.clear();
  const int n = CountOf(b);
  // A clever opponent sets its extra cards aside even when nobody can play them.
  for (const VersusPlay& play : b.vsStupid ? PlayCarelessly(b, acting, n) : PlayCleverly(b, acting, n))
    AddCommand(b, play);
  // The waiting entries were needed only while choosing; the list is passed on empty to the
  // resolution.
  b.vssWait.clear();
  b.vssRmv.clear();
  CheckCommand(b, b.versus, b.vssCmd, b.vssWait, b.vssRmv, b.playerSkillDef, 0);
  b.presenter.ClearCardTexts();
}

}  // namespace battle
