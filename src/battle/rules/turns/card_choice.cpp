/*
 * Turns the touches of a turn into the party's command list `plyCmd`, whether they come from the
 * player or from the automatic choice. Each chosen card is appended and the whole list is then
 * renumbered into chains, because one new command can change the numbers before it. The automatic
 * choice commits nothing itself: it reads the list and answers with slots or a wish for an extra
 * action. Taking back undoes the newest command only, including its part in `chainCount`.
 */
#include "battle/rules/turns/card_choice.h"

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/cards/cards.h"

namespace battle {
namespace {

using CardType = CharaDef::OrderCardType;

// The buckets of the automatic choice: one for each card kind, and one for members who cannot be chained.
constexpr int kKinds = 3;
constexpr int kUnchainable = 3;

Friends* MemberOfSlot(const Battle& b, int slot) {
  if (slot < 1) return nullptr;
  return FirstWhere(b.player, [slot](const Friends* member) { return member->number == slot; });
}

// A missing card gives 0, one below the kinds 1 to `kKinds` that the automatic choice sorts into
// buckets.
int KindOf(const Shared<CardInfo>& card) { return card ? static_cast<int>(card->card.type) : 0; }

}  // namespace

// The two sides are tested differently. With a threshold of 0, a party member at -30 is set to -1
// in both HP values, while an opponent at -30 is left alone and one at exactly 0 goes to -1.
void NormaliseHp(Battle& b) {
  for (Friends* member : b.player) {
    if (member->newHp <= member->escapeHp) member->newHp = member->nowHp = member->escapeHp - 1;
  }
  const auto lower = [](Chara* chr) {
    if (chr->newHp == chr->escapeHp) chr->nowHp = --chr->newHp;
  };
  for (Enemy* enemy : b.emyWave) lower(enemy);
  for (Friends* member : b.versus) lower(member);
}

// Nothing is paid here: the gauge is measured against the whole count, and BeginPlayerTurn later
// subtracts the price of all extras together. If the gauge now affords fewer than were already
// added, the count drops to that cap and the answer is false.
bool AddExtraAction(Battle& b) {
  const int cap = std::min(b.addAction / addActionUse, numberAddAction);
  const int before = b.addCount;
  b.addCount = std::min(cap, b.addCount + 1);
  if (b.addCount <= before) return false;
  ++b.okawari;
  return true;
}

// Groups are built greedily from the left. A command joins while it has the head's kind, its
// member is not yet in the group and neither side is inaudible; the first that fails opens the
// next group.
ChainNumbering NumberChains(std::vector<Shared<FriendsCommand>>& commands) {
  ChainNumbering numbering;
  for (int start = 0; start < Count(commands);) {
    const FriendsCommand& first = *commands[start];
    const bool deaf = IsInaudible(*first.chara, false);
    std::vector<int> members{first.chara->idx};
    int end = start;
    while (!deaf && end + 1 < Count(commands)) {
      const FriendsCommand& next = *commands[end + 1];
      if (KindOf(next.card) != KindOf(first.card) || IsInaudible(*next.chara, false) ||
          Contains(members, next.chara->idx))
        break;
      // Tested last, so `brokenBySilence` is raised only where silence alone kept the two apart.
      if (first.silence || next.silence) {
        numbering.brokenBySilence = true;
        break;
      }
      members.push_back(next.chara->idx);
      ++end;
    }
    const int length = end - start + 1;
    // The head carries the negative length and the rest count down to 1: a group of three becomes
    // -3, 2, 1. A single command gets 0.
    for (int k = 0; k < length; ++k) commands[start + k]->chain = length < 2 ? 0 : k == 0 ? -length : length - k;
    numbering.lastGroup = length < 2 ? 0 : length;
    start = end + 1;
  }
  return numbering;
}

// `artsSlot` wins whenever it names a member. If that member may not use its arts, its card is
// still played as a plain command, and `cardSlot` is not looked at.
Shared<FriendsCommand> ChooseCard(Battle& b, int artsSlot, int cardSlot) {
  Friends* member = MemberOfSlot(b, artsSlot);
  const bool arts = member && CheckArts(b, *member);
  if (!member) member = MemberOfSlot(b, cardSlot);
  if (!member || !CheckAct(*member) || !member->card) return nullptr;
  Shared<FriendsCommand> cmd = Share(FriendsCommand());
  cmd->chara = member;
  cmd->card = member->card;
  if (arts) {
    cmd->arts = std::max(1, member->artsLevel);
    // At full arts, a card of the matching kind lifts the command one level above the member's
    // own, so level 3 is played as 4.
    if (member->artsMax && member->arts->authParam.SynergyFlag == cmd->card->card.type) {
      cmd->synergy = true;
      ++cmd->arts;
    }
  }
  cmd->target = b.noCaptain || b.pvpTraining != 0 ? nullptr : b.playerTarget;
  // The random number is drawn only for a paralysed member, so swapping the two tests would shift
  // every later draw of the battle.
  cmd->paralysis = IsParalysis(*member, false) && b.random.Range(0, kWhole) < b.battleParam.paralysisFriends;
  cmd->silence = IsSilence(*member, false);
  b.plyCmd.push_back(cmd);
  // Once a card is chosen the master skill can no longer be started in this turn.
  if (b.playerSkill > 0 && !b.infinitePlayerSkill) b.playerSkill = -b.playerSkill;
  const ChainNumbering numbering = NumberChains(b.plyCmd);
  (void)numbering;
  // Only followers have a number above 0, so a group of three adds 2. TakeBack relies on the same
  // test to subtract.
  if (cmd->chain > 0) ++b.chainCount;
  member->card = nullptr;
  if (!SelectionComplete(b)) member->card = GetCard(b);
  return cmd;
}

bool SelectionComplete(const Battle& b) { return Count(b.plyCmd) >= b.addCount + numberAction; }

bool TakeBack(Battle& b) {
  if (b.plyCmd.empty()) return false;
  const Shared<FriendsCommand> last = b.plyCmd.back();
  if (last->chain > 0) --b.chainCount;
  Friends& member = *last->chara->AsFriends();
  // The card drawn since the choice must return to the pile before the played one overwrites it in
  // the hand.
  if (member.card && member.card->cid >= 0) b.stackCard.insert(b.stackCard.begin(), member.card);
  member.card = last->card;
  b.plyCmd.pop_back();
  return true;
}

AutoInput ChooseAutomatically(Battle& b) {
  const auto slotOf = [&b](Friends* member) {
    return CheckArts(b, *member) ? AutoInput{.artsSlot = member->number} : AutoInput{.cardSlot = member->number};
  };
  const int remaining = numberAction + b.addCount - Count(b.plyCmd);
  if (b.noCaptain) {
    if (remaining <= 0) return {};
    const std::vector<Friends*> able = Where(b.player, [](const Friends* member) { return CheckAct(*member); });
    if (able.empty()) return {.stop = true};
    return slotOf(able.at(b.random.Range(0, Count(able))));
  }
  if (b.addCount < numberAddAction) {
    const int affordable = b.addAction / addActionUse - b.addCount;
    // Before the last wave, a full set of extras is held back. If that set is 3 and the gauge
    // affords 4, one is added and the next call stops; in the last wave everything may be spent.
    const int reserve = b.currentWave >= b.numberWave ? 0 : numberAddAction;
    if (affordable > reserve) return {.addAction = true};
  }
  if (remaining < 1) return {};

  // The run that the chosen commands end in.
  int runKind = 0;
  std::vector<const Chara*> run;
  for (const Shared<FriendsCommand>& cmd : b.plyCmd) {
    const bool deaf = IsInaudible(*cmd->chara, false);
    if (!deaf && KindOf(cmd->card) == runKind) {
      run.push_back(cmd->chara);
    } else {
      run = {cmd->chara};
      // This value lies outside 1 to `kKinds`, so nothing extends an inaudible member's run, yet
      // less one it is the unchainable bucket, which puts that member among `held`.
      runKind = deaf ? kUnchainable + 1 : KindOf(cmd->card);
    }
  }
  // `held` keeps those already in the current run, who could not lengthen it; they are merged back
  // only when nobody better is left.
  std::array<std::vector<Friends*>, kKinds + 1> held;
  std::array<std::vector<Friends*>, kKinds + 1> candidates;
  for (Friends* member : b.player) {
    if (!CheckAct(*member)) continue;
    const int c = IsInaudible(*member, false) ? kUnchainable : KindOf(member->card) - 1;
    if (c < 0) continue;
    (runKind - 1 == c && Contains(run, member) ? held : candidates)[c].push_back(member);
  }
  const auto pick = [&](int c) { return slotOf(candidates[c].at(b.random.Range(0, Count(candidates[c])))); };
  if (runKind >= 1 && runKind <= kKinds && !candidates[runKind - 1].empty()) return pick(runKind - 1);

  const auto limits = [&] {
    std::array<int, kKinds + 1> l{};
    // Lengths beyond the remaining choices are worthless, so they tie: 4, 3 and 5 candidates with
    // 3 choices left all count as 3, and the first kind wins.
    for (int c = 0; c <= kKinds; ++c) l[c] = std::min(Count(candidates[c]), remaining);
    return l;
  };
  const auto byLength = [&](int least) -> int {
    const std::array<int, kKinds + 1> l = limits();
    if (Count(candidates[0]) >= least && l[0] >= l[1] && l[0] >= l[2]) return 0;
    if (Count(candidates[1]) >= least && l[1] >= l[2]) return 1;
    if (Count(candidates[2]) >= least) return 2;
    return -1;
  };
  const auto mergeHeld = [&](int kinds) {
    for (int c = 0; c < kinds; ++c) Append(candidates[c], held[c]);
  };
  const bool anyDeaf = !candidates[kUnchainable].empty() || !held[kUnchainable].empty();
  if (!anyDeaf) {
    int c = byLength(1);
    if (c < 0) {
      mergeHeld(kKinds);
      c = byLength(1);
    }
    return c < 0 ? AutoInput{.stop = true} : pick(c);
  }
  // With an inaudible member about, a kind is preferred only if it can still form a chain of two;
  // otherwise a random bucket is taken, which gives that member its chance.
  if (remaining >= 2) {
    if (const int c = byLength(2); c >= 0) return pick(c);
  }
  mergeHeld(kKinds + 1);
  std::vector<int> filled;
  for (int c = 0; c <= kKinds; ++c) {
    if (!candidates[c].empty()) filled.push_back(c);
  }
  if (filled.empty()) return {.stop = true};
  return pick(filled.at(b.random.Range(0, Count(filled))));
}

}  // namespace battle
