/*
 * Works through one side's commands for a turn in a Resolution object that lives for a single call
 * and edits the caller's lists in place. Run first groups commands into chains and lets waiting
 * members join them, then places early waiting buffs, resolves the commands one by one, and places
 * the late buffs. Each resolved command changes the fighters' next state, and on that ground later
 * commands may be cancelled and their chains renumbered. The sign and size of `chain` tie these
 * steps together, so the numbering made in FormChains has to hold through every removal.
 */
#include "battle/rules/chains/command_resolution.h"

#include "battle/rules/actions/action_builder.h"
#include "battle/rules/ailments/ailments.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/placement.h"
#include "battle/rules/chains/chain_tables.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/state/training.h"
#include "battle/rules/tactics/schedules.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using CardType = CharaDef::OrderCardType;
using Timing = CharaDef::ActionTimingType;

// Where a fallen member's `inBack` goes, so that it stays out of play.
constexpr int kFallenAway = -1;
constexpr int kFallenAwayPvp = -11;

bool IsCarded(const Shared<FriendsCommand>& cmd) { return cmd->card != nullptr; }
CardType KindOf(const FriendsCommand& cmd) { return cmd.card ? cmd.card->card.type : CardType::INVALID; }
bool SameMember(const Chara* a, const Chara* b) { return a->number == b->number; }

Friends& MemberOf(const Action& act) { return *act.chara->AsFriends(); }

// The boss of a training battle, whose growth by revivals is undone once the turn has been worked out.
struct TrainingSnapshot {
  Enemy* boss = nullptr;
  int maxHp = 0;
  int atkPwr = 0;
  int defPwr = 0;
  int trainingRevive = 0;
  int trainingMission = 0;
};

// The object keeps references to the caller's lists, so it must not outlive the call. An empty
// side counts as not being the party's.
class Resolution {
 public:
  Resolution(Battle& b, const std::vector<Friends*>& friends, FriendsCommands& command, WaitingActions& wait,
             FriendsCommands& rmv, float skldmg, int sklwat)
      : b_(b),
        friends_(friends),
        command_(command),
        wait_(wait),
        rmv_(rmv),
        skldmg_(skldmg),
        sklwat_(sklwat),
        partySide_(!friends.empty() && friends.front()->IsPlayerSide()) {}

  void Run() {
    TakeSnapshot();
    b_.scheduleActionDup.clear();
    CollectWaiting();
    FormChains();
    if (partySide_) MarkChainCards();
    // Members who joined a chain already act as commands, so their waiting entries go before any
    // waiting skill is rolled.
    std::erase_if(wait_, [this](const Shared<Action>& act) {
      return std::ranges::any_of(
          command_, [&act](const Shared<FriendsCommand>& cmd) { return SameMember(cmd->chara, act->chara); });
    });
    StandBack();
    for (Friends* member : friends_) proceedSchedule(b_, member, false);
    FireWaitingSkills();
    for (const Shared<FriendsCommand>& cmd : command_) {
      if (cmd->paralysis) rmv_.push_back(cmd);
    }
    // Paralysed commands leave only after the chains are formed. Removed earlier, they would no
    // longer separate their neighbours, which could then link up.
    std::erase_if(command_, [](const Shared<FriendsCommand>& cmd) { return cmd->paralysis; });
    for (Friends* member : friends_) {
      duration_.emplace(member, 1 + GetBuffParam(b_, PLASM_DURATION, *member).prmi);
    }
    // The count is read afresh on each pass, because resolving a command may erase commands behind
    // it but never one before it.
    for (int aa = 0; aa < Count(command_); ++aa) {
      ReviveTrainingBoss();
      Resolve(aa);
    }
    ReviveTrainingBoss();
    for (Friends* member : friends_) proceedSchedule(b_, member, true);
    PlaceEndSkills();
    std::erase_if(wait_, [](const Shared<Action>& act) { return act->act.empty(); });
    for (Chara* chr : focus_) decreaseFocus(chr);
    // A paralysed skill keeps entries without targets, so it is still in the list here but does
    // not use up one of the member's activations.
    for (const Shared<Action>& act : wait_) {
      Friends& member = MemberOf(*act);
      if (!act->paralysis && !act->act.empty()) ++member.waitCount;
      member.inBack = member.waitAction && member.waitAction->inBack ? 1 : 0;
    }
    RestoreSnapshot();
  }

 private:
  // Without a snapshot, ReviveTrainingBoss and RestoreSnapshot do nothing, so this test alone
  // decides whether the training rules apply in the turn.
  void TakeSnapshot() {
    if (!b_.trainingBattle || !HasIndex(b_.emyWave, b_.boss)) return;
    Enemy* boss = b_.emyWave[b_.boss];
    snapshot_ = {boss, boss->maxHp, boss->atkPwr, boss->defPwr, b_.trainingRevive, b_.trainingMission};
  }
  void RestoreSnapshot() {
    if (!snapshot_) return;
    snapshot_->boss->maxHp = snapshot_->maxHp;
    snapshot_->boss->atkPwr = snapshot_->atkPwr;
    snapshot_->boss->defPwr = snapshot_->defPwr;
    // The timeline counts the revivals again as it shows them.
    b_.trainingRevive = snapshot_->trainingRevive;
    b_.trainingMission = snapshot_->trainingMission;
  }

  // The list holds each fighter once, however many steps report it, so that decreaseFocus runs
  // once for each at the end of Run.
  void Focus(Chara* chr) {
    if (!Contains(focus_, chr)) focus_.push_back(chr);
  }

  int CardedCommandsOf(const Chara& member) const {
    return Count(Where(command_, [&member](const Shared<FriendsCommand>& cmd) {
      return IsCarded(cmd) && SameMember(cmd->chara, &member);
    }));
  }
  // Two cards for one member halve every waiting chance.
  int Chance(int percent) const { return multiCard_ ? percent / 2 : percent; }

  void CollectWaiting() {
    // Settled before anything is rolled, since both joining and firing go through Chance. One
    // member with two cards halves the chance of the whole side.
    multiCard_ = std::ranges::any_of(friends_, [this](const Friends* member) { return CardedCommandsOf(*member) > 1; });
    for (Friends* member : friends_) {
      const bool carded = CardedCommandsOf(*member) > 0;
      if (!member->Stands(true) || IsStun(*member, false) || IsSleep(*member, false) || IsIce(*member, false) ||
          IsImpatience(*member, false)) {
        if (IsIce(*member, false) && !carded) Focus(member);
        continue;
      }
      if (carded) continue;
      Action& waiting = *wait_.emplace_back(Share(Action()));
      waiting.chara = member;
    }
  }

  // A negative activationNum sets no limit. Otherwise it is the number of uses: 2 lets the skill
  // through at a waitCount of 0 or 1.
  bool MayWait(const Friends& member) const {
    const CharaStaticWaitSkill* skill = member.waitAction.Get();
    return skill && (member.isWaitAct || b_.noCaptain) &&
           (skill->activationNum < 0 || skill->activationNum > member.waitCount);
  }

  // The random number is drawn only for a member that has the ailment, so adding or moving a call
  // shifts all later rolls of the battle.
  void RollParalysis(Action& act, const Chara& member) {
    act.paralysis = IsParalysis(member, false) && b_.random.Range(0, kWhole) < b_.battleParam.paralysisFriends;
    act.silence = IsSilence(member, false);
  }

  bool Links(const FriendsCommand& head, const FriendsCommand& next, const std::vector<int>& members) const {
    return !head.paralysis && !head.silence && !next.paralysis && !next.silence && KindOf(next) == KindOf(head) &&
           !Contains(members, next.chara->number);
  }

  // Walks the commands once, stretching each run from its head for as long as Links holds. A run
  // of one gets chain 0 and no joiners. Joiners are inserted right behind the last command and
  // take its target; as the walk resumes after them, they never start a chain of their own.
  void FormChains() {
    for (int i = 0; i < Count(command_);) {
      FriendsCommand& head = *command_[i];
      std::vector<int> members{head.chara->number};
      int end = i;
      while (end + 1 < Count(command_) && Links(head, *command_[end + 1], members)) {
        members.push_back(command_[++end]->chara->number);
      }
      if (end == i) {
        head.chain = 0;
        ++i;
        continue;
      }
      Chara* target = command_[end]->target;
      head.joinLst.clear();
      for (const Shared<Action>& waiting : wait_) {
        Friends& member = MemberOf(*waiting);
        if (!MayWait(member) || !member.waitAction->atttackJoin) continue;
        if (b_.random.Range(0, kWhole) >= Chance(member.waitAction->activationRate)) continue;
        Shared<FriendsCommand> joiner = NewJoiner(member, target);
        // The ailments are rolled only after the joining chance succeeds. A silenced member is
        // dropped altogether, while a paralysed one is noted in joinLst but gets no place among
        // the commands and uses up no activation.
        RollParalysis(*joiner, member);
        if (joiner->silence) continue;
        head.joinLst.push_back(joiner);
        if (joiner->paralysis) continue;
        command_.insert(command_.begin() + ++end, joiner);
        ++member.waitCount;
      }
      const int length = end - i + 1;
      // The head holds minus the length and the others count down to 1, so four commands get -4,
      // 3, 2, 1. The size therefore tells how many commands remain from here on, and a scan over
      // positive values stops at the chain's end.
      for (int k = 0; k < length; ++k) command_[i + k]->chain = k == 0 ? -length : length - k;
      i = end + 1;
    }
  }

  void MarkChainCards() {
    for (int mark = 0; const Shared<FriendsCommand>& cmd : command_) {
      // Heads are passed over and the number runs on across chains: two chains of three carded
      // commands give marks 0 and 1, then 2 and 3.
      if (IsCarded(cmd) && !cmd->paralysis && cmd->chain >= 1) cmd->mark = mark++;
    }
    b_.presenter.ShowActionCards(command_);
  }

  bool HasWaitingAction(const Friends& member) const {
    return std::ranges::any_of(wait_, [&member](const Shared<Action>& act) { return act->chara == &member; });
  }

  void StandBack() {
    const bool pvpLike = b_.pvpBattle || b_.friendsBattle || b_.trainingBattle;
    for (Friends* member : friends_) {
      if (member->inBack < 0) continue;
      // The former place stays readable in the negative value: a fallen member goes from 0 to -1
      // or from 1 to -2, and in the PvP-like battles to -11 or -12. The test above keeps a member
      // already sent away from being converted again.
      member->inBack = member->Stands(false) ? (HasWaitingAction(*member) ? 1 : 0)
                                             : (pvpLike ? kFallenAwayPvp : kFallenAway) - member->inBack;
    }
  }

  bool Fires(const Friends& member) {
    if (b_.tutorialStep == TutorialStep::BATTLE4_3_1) return true;
    if (!MayWait(member)) return false;
    // The master skill's bonus is added before the halving: 30 with a bonus of 10 gives 40, or 20
    // when a member has two cards. Joining a chain does not get this bonus.
    return b_.random.Range(0, kWhole) < Chance(member.waitAction->activationRate + sklwat_);
  }

  // The buff entries of one timing of a waiting skill; their buffs are placed on the next state at once.
  void PlaceSkillBuffs(Action& act, bool top, float rate, bool placeable) {
    Friends& member = MemberOf(act);
    TargetContext context;
    // Targets hit by earlier entries are passed on, so an entry placed at the end of the turn also
    // knows those of the early pass.
    for (const Act& earlier : act.act) Append(context.tag, earlier.tag);
    for (const CharaBuffParam& entry : member.waitAction->buffList) {
      if (!ChkWaveEnemy(b_, entry, member.type, false) || (entry.timingType == Timing::TOP) != top) continue;
      const TagList targets = GetTagList(b_, member, entry, context, ResurrectCount(entry));
      if (targets.empty()) continue;
      if (!placeable) {
        Focus(&member);
        continue;
      }
      // Under paralysis the entry is recorded with an empty target list, so no buff is placed, yet
      // Run does not discard the skill as empty.
      Act& hit = act.act.emplace_back(Act{.buf = &entry, .tag = act.paralysis ? TagList() : targets, .tim = kNever});
      for (const Shared<Tag>& tag : hit.tag) {
        tag->flg = 0;
        SetBuff(b_, member, entry, *tag, rate);
      }
      Append(context.tag, targets);
    }
  }

  void FireWaitingSkills() {
    // Every skill is rolled for firing before any paralysis is rolled. Those that fail leave the
    // list and count for focus_.
    std::erase_if(wait_, [this](const Shared<Action>& act) {
      if (Fires(MemberOf(*act))) return false;
      Focus(act->chara);
      return true;
    });
    for (const Shared<Action>& act : wait_) {
      Friends& member = MemberOf(*act);
      RollParalysis(*act, member);
      if (act->paralysis) Focus(&member);
      act->actParam = nullptr;
      act->act.clear();
      act->eff.clear();
      act->total.clear();
      act->perDamage.reset();
      PlaceSkillBuffs(*act, true, 1, true);
    }
  }

  void PlaceEndSkills() {
    // Once the last wave is beaten no late buffs are placed. Skills that had no early entry then
    // stay empty and are removed by Run.
    if (b_.currentWave >= b_.numberWave && OpponentsGone()) return;
    for (const Shared<Action>& act : wait_) {
      const Friends& member = MemberOf(*act);
      // Asked again here because the commands resolved since the early pass may have felled or
      // disabled the member.
      const bool able = member.Stands(true) && !IsStun(member, true) && !IsSleep(member, true);
      PlaceSkillBuffs(*act, false, skldmg_, able);
    }
  }

  // The training boss stands again as often as it falls; each few revivals bring the party a bonus.
  void ReviveTrainingBoss() {
    if (!snapshot_ || snapshot_->boss->Stands(true)) return;
    Enemy& boss = *snapshot_->boss;
    // The qualifier is needed, since the member function of the same name hides the free one and
    // would otherwise be found first.
    battle::ReviveTrainingBoss(b_, boss);
    boss.newHp = boss.maxHp;
    // With trainingMissionNum at 3 and trainingMission at 0, the first two revivals return here.
    // The third gives the bonuses and raises trainingMission to 3, so the next are due at the
    // sixth.
    if (++b_.trainingRevive < b_.trainingMission + b_.trainingMissionNum) return;
    for (const DebugParty::TrainingMission& bonus : b_.trainingMissionList) GiveTrainingBonus(bonus);
    b_.trainingMission += b_.trainingMissionNum;
  }

  void GiveTrainingBonus(const DebugParty::TrainingMission& bonus) {
    for (Friends* member : b_.player) {
      if (!member->Stands(true)) continue;
      if (bonus.type == TrainingMissionType::HP && !IsUnheal(*member, true)) {
        member->newHp = std::min(member->newHp + TrainingHeal(b_, *member, bonus.val), member->maxHp);
      } else if (bonus.type == TrainingMissionType::MP && !IsNoMP(*member, true)) {
        member->newKp = Clamp(member->newKp + TrainingMpGain(b_, *member, bonus.val), 0, MaxMP(b_, *member, true));
      }
    }
  }

  bool OpponentsGone() const {
    if (!partySide_) return std::ranges::none_of(b_.player, [](const Friends* chr) { return chr->Stands(true); });
    // An empty list counts as gone, so the party's opponents are gone only when neither of the two
    // lists has anyone standing.
    return std::ranges::none_of(b_.emyWave, [](const Enemy* chr) { return chr->hasModel && chr->Stands(true); }) &&
           std::ranges::none_of(b_.versus, [](const Friends* chr) { return chr->Stands(true); });
  }

  // Only notes the gain on the command. Resolve adds it to the fighter later, or leaves it out.
  void GainMP(FriendsCommand& cmd, Chara& chr, int amount) { cmd.kp.push_back(Share(Tag{.tag = &chr, .kp = amount})); }

  // The TRY, ACTION and BEAT parts of a command, by its card.
  void ApplyCard(int aa, FriendsCommand& cmd, Friends& member) {
    // Nonzero for a head alone, so a chain's bonus is worked out once: -3 gives 3, while followers
    // and single commands give 0.
    const int length = cmd.chain < 0 ? -cmd.chain : 0;
    switch (KindOf(cmd)) {
      case CardType::TRY:
        cmd.wildPower = cmd.card->card.param * wildPowerParam[0];
        if (length > 0) cmd.wildChain = chainWild(b_, length);
        break;
      case CardType::ACTION: {
        const bool lastOfTutorial =
            b_.tutorialStep == TutorialStep::BATTLE3_5_1 && partySide_ && aa == Count(command_) - 1;
        GainMP(cmd, member,
               lastOfTutorial
                   ? member.maxKp
                   : CeilToInt(GetBuffParam(b_, MP_AMOUNT, member).prmf * static_cast<float>(cmd.card->card.param)));
        if (const int chained = chainKp(b_, length); length > 0 && chained >= 1) {
          GainMP(cmd, member, chained);
          for (int k = aa + 1; k < Count(command_) && command_[k]->chain >= 1; ++k)
            GainMP(cmd, *command_[k]->chara, chained);
        }
        break;
      }
      case CardType::BEAT:
        if (cmd.arts > 0) {
          ++cmd.arts;
        } else {
          cmd.actParam = member.specialAttack;
          cmd.voice = VOICE_TYPE::ATK02;
        }
        // Followers have length 0 and do not set this; they use the value that their head left
        // behind.
        if (length > 0) chainBonus_ = chainDmg(b_, length);
        break;
      default:
        break;
    }
  }

  // Returns 0 when nothing is tried, 1 on success and -1 on failure. Only an attempt that comes
  // about counts towards the limit of the side. The best rate and the best increment are sought
  // separately and may come from different opponents.
  int Tickle(const FriendsCommand& cmd) {
    const BattleParam::Tickling& record =
        cmd.chara->IsPlayerSide() ? b_.battleParam.enemySideTickling : b_.battleParam.mySideTickling;
    int& tried = cmd.chara->IsPlayerSide() ? b_.ticklingPlayer : b_.ticklingVersus;
    if (tried >= record.num) return 0;
    int rate = 0;
    int increment = 0;
    for (Chara* opponent : b_.Side(!cmd.chara->IsPlayerSide())) {
      const Fold fold = GetBuffParam(b_, TICKLING, *opponent);
      if (!fold) continue;
      rate = std::max(rate, std::max(1, TruncateToInt(fold.prmf * kWhole + 0.01F)));
      increment = std::max(increment, fold.prmi);
    }
    if (b_.random.Range(0, kWhole) >= record.incidenceRate + rate) return 0;
    ++tried;
    return b_.random.Range(0, kWhole) < record.successRate + increment ? 1 : -1;
  }

  // Runs after ApplyCard and relies on its choice: the normal attack fills in only when no attack
  // is set yet, whereas arts replace whatever is there.
  void ApplyArts(FriendsCommand& cmd, Friends& member, bool end) {
    if (cmd.arts < 1) {
      if (!cmd.actParam && !member.normalAttack.empty()) {
        cmd.actParam = member.normalAttack.front().param;
        cmd.voice = VOICE_TYPE::ATK01;
      }
      return;
    }
    cmd.actParam = member.arts;
    cmd.voice = VOICE_TYPE::SKL01;
    if (b_.pvpBattle || b_.friendsBattle) cmd.tickle = Tickle(cmd);
    if (end) return;
    const BattleParam::Tickling& record =
        member.IsPlayerSide() ? b_.battleParam.enemySideTickling : b_.battleParam.mySideTickling;
    // The product comes before the division, as dividing the rate by kWhole first would cut any
    // smaller rate to 0 in whole numbers.
    const int cost = cmd.tickle == 1 ? member.maxKp * record.mpDecreaseRate / kWhole : member.maxKp;
    member.newKp = std::max(member.newKp - cost, 0);
  }

  void Resolve(int aa) {
    FriendsCommand& cmd = *command_[aa];
    Friends& member = *cmd.chara->AsFriends();
    const bool end = OpponentsGone();
    cmd.actParam = nullptr;
    cmd.kp.clear();
    cmd.wildChain = 0;
    cmd.wildPower = 0;
    ApplyCard(aa, cmd, member);
    ApplyArts(cmd, member, end);
    int& duration = duration_.at(&member);
    // Each resolved command uses up one: a PLASM_DURATION of 1 makes the start value 2, so the
    // member's first two commands carry its wild power and a third carries 0.
    const int carried = duration >= 1 ? member.wildPower : 0;
    if (duration >= 1) --duration;
    cmd.chainLst.clear();
    if (cmd.chain != 0) {
      cmd.chainLst.push_back(command_[aa].Pointer());
      for (int k = aa + 1; k < Count(command_) && command_[k]->chain >= 1; ++k)
        cmd.chainLst.push_back(command_[k].Pointer());
    }
    // Gains come after the cost of the arts. At a full 100, paying 100 and then gaining 30 leaves
    // 30; in the other order the gain would be lost to the upper limit.
    if (!end && cmd.tickle != 1) {
      for (const Shared<Tag>& gain : cmd.kp) {
        Chara& chr = *gain->tag;
        if (!IsNoMP(chr, true)) chr.newKp = Clamp(chr.newKp + gain->kp, 0, MaxMP(b_, chr, true));
      }
    }
    if (cmd.actParam) {
      SetAct(b_, cmd,
             {.skldmg = skldmg_,
              .sc = aa,
              .cb = cmd.chain != 0 ? chainBonus_ : 0,
              .wp = carried,
              .end = end,
              .tickle = cmd.tickle});
    }
    // Has to follow SetAct, because the test looks at the state that this action leaves behind.
    CancelLater(aa);
  }

  bool IsCancelledBy(const FriendsCommand& cmd, const FriendsCommand& later) const {
    const Chara& chr = *later.chara;
    if (cmd.refFlg > 0 && SameMember(cmd.chara, &chr)) return true;
    if (IsStun(chr, true) || IsSleep(chr, true)) return true;
    // These ailments stop only commands with arts; a plain attack by the same member goes ahead.
    return later.arts > 0 && (IsSeal(chr, true) || IsBurned(chr, true) || IsIce(chr, true) || IsImpatience(chr, true));
  }

  int HeadOf(int position) const {
    while (position > 0 && command_[position]->chain > 0) --position;
    return position;
  }

  void GiveBackWait(const FriendsCommand& joiner) {
    Friends& member = *joiner.chara->AsFriends();
    member.waitCount = std::max(member.waitCount - 1, 0);
  }

  // After a removal `k` stays put, since the next command has moved into its place. A chain that
  // has already started is only renumbered; one that lies wholly ahead may also be dissolved by
  // Unchain.
  void CancelLater(int aa) {
    FriendsCommand& cmd = *command_[aa];
    for (int k = aa + 1; k < Count(command_);) {
      if (!IsCancelledBy(cmd, *command_[k])) {
        ++k;
        continue;
      }
      const Shared<FriendsCommand> cancelled = command_[k];
      cmd.rmvCmd.emplace_back(cancelled, k + 1 < Count(command_) ? command_[k + 1] : nullptr);
      const bool chained = cancelled->chain != 0;
      const int head = chained ? HeadOf(k) : k;
      // Whether a chain is left at `head` once the command is gone.
      bool remains = chained && head < k;
      if (chained) {
        // Every command before the gap has one fewer to follow, so -4, 3, 2, 1 without its third
        // becomes -3, 2, 1. Those behind the gap are already right.
        for (int m = head; m < k; ++m) command_[m]->chain += command_[m]->chain < 0 ? 1 : -1;
        if (head == k && k + 1 < Count(command_) && command_[k + 1]->chain > 0) {
          // When the head itself goes, the next command takes over: -4, 3, 2, 1 becomes -3, 2, 1.
          command_[k + 1]->chain = cancelled->chain + 1;
          remains = true;
        }
      }
      command_.erase(command_.begin() + k);
      if (chained && head > aa) Unchain(cancelled, remains ? head : -1);
    }
  }

  // A chain that has not started yet, after one of its commands was cancelled; `head` is -1 when none of it is left.
  void Unchain(const Shared<FriendsCommand>& cancelled, int head) {
    // A command without a card is a joiner, whose activation was counted in FormChains and is
    // returned because it never acted.
    if (!IsCarded(cancelled)) GiveBackWait(*cancelled);
    if (head < 0) return;
    const int length = -command_[head]->chain;
    const bool followed = std::ranges::any_of(command_.begin() + head + 1, command_.begin() + head + length,
                                              [](const Shared<FriendsCommand>& member) { return IsCarded(member); });
    // A chain needs a carded command behind its head. With cards A and B and a joiner, losing B
    // leaves A and the joiner as -2, 1; A then stands alone with 0, and the joiner is removed and
    // gets its activation back.
    if (followed && length >= 2) return;
    for (int k = head, left = length; left > 0; --left) {
      if (IsCarded(command_[k])) {
        command_[k++]->chain = 0;
        continue;
      }
      GiveBackWait(*command_[k]);
      command_.erase(command_.begin() + k);
    }
  }

  Battle& b_;
  const std::vector<Friends*>& friends_;
  FriendsCommands& command_;
  WaitingActions& wait_;
  FriendsCommands& rmv_;
  float skldmg_;
  int sklwat_;
  bool partySide_;
  bool multiCard_ = false;
  std::optional<TrainingSnapshot> snapshot_;
  CharaList focus_;
  // Turns left in which each member's wild power still counts.
  OrderedMap<Friends*, int> duration_;
  float chainBonus_ = 0;
};

}  // namespace

// The card is left unset, and that is how the rest of the code tells a joiner from an ordered
// command.
Shared<FriendsCommand> NewJoiner(Friends& member, Chara* target) {
  Shared<FriendsCommand> joiner = Share(FriendsCommand());
  joiner->chara = &member;
  joiner->target = target;
  return joiner;
}

void CheckPlayerCommand(Battle& b) {
  b.plyWait.clear();
  b.plySchedules.clear();
  b.plyRmv.clear();
  // Kept aside and put back afterwards, so that whatever resolution does to the player's target
  // does not last.
  Chara* const target = b.playerTarget;
  CheckCommand(b, b.player, b.plyCmd, b.plyWait, b.plyRmv, b.playerSkillAtk, b.playerSkillWait);
  b.playerTarget = target;
  b.presenter.ClearCardTexts();
}

void CheckCommand(Battle& b, const std::vector<Friends*>& friends, FriendsCommands& command, WaitingActions& wait,
                  FriendsCommands& rmv, float skldmg, int sklwat) {
  Resolution(b, friends, command, wait, rmv, skldmg, sklwat).Run();
}

}  // namespace battle
