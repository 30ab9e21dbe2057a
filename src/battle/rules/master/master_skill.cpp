/*
 * Runs the party's master skill from the opening of a turn to the end of a use. ResetPlayerSkill
 * loads the type and its level-scaled parameter, AskPlayerSkill builds the question, and
 * ExecPlayerSkill applies the effect and names the stage that follows. Card change and revival
 * then take picks through ChangeOrderCard and ResurrectMember, and EndPlayerSkill closes the use.
 * `playerSkillExec` guards the order: 0 is ready, 1 is in use and -1 is resting. RECOVERY also
 * needs the question asked first, as that fills the list it works from.
 */
#include "battle/rules/master/master_skill.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/damage/folds.h"
#include "battle/rules/turns/card_choice.h"

namespace battle {
namespace {

// Whole numbers are taken from the float parameters with this margin, so that 2.995 allows 3.
constexpr float kMargin = 0.01F;
// Plasm grows on the share plus this.
constexpr int kPlasmBase = 50;

constexpr std::string_view kAskSuffix = "\n\n<color=orange>確定要使用嗎？</color>";
constexpr std::string_view kNobodyToFree = "\n\n<color=orange>沒有可解除的朋友</color>";
constexpr std::string_view kNobodyDown = "\n\n<color=orange>沒有為投降狀態的朋友</color>";

constexpr std::string_view kStatusUp = "Ef_buff_status_up";
constexpr std::string_view kStatusDown = "Ef_buff_status_down";

int Whole(float value) { return TruncateToInt(value + kMargin); }

// The sign of `playerSkill` only tells whether the skill can be started, so it is dropped to get
// the type.
SkillType TypeOf(const Battle& b) { return static_cast<SkillType>(std::abs(b.playerSkill)); }

// Picks the one parameter that ResetPlayerSkill scales with the skill's level; what it means
// differs by type, such as a factor, a chance or a number of turns.
float BaseParam(const MasterStaticSkill& skill) {
  switch (skill.type) {
    case SkillType::ORDER_CARD_CHANGE:
      return static_cast<float>(skill.paramI0);
    case SkillType::MOVE_POINT_ADD:
    case SkillType::PLAZM_REINFORCE:
    case SkillType::RECOVERY:
      return skill.paramF0;
    case SkillType::CHARA_REINFORCE:
    case SkillType::ENEMY_WEAKEN:
      return skill.paramF1;
    case SkillType::RESURRECT:
    case SkillType::MYSIDE_HEAL:
      return skill.paramF2;
    case SkillType::ALL_WAIT:
      return static_cast<float>(skill.paramI1);
    case SkillType::INVALID:
      return 0;
  }
  return 0;
}

Friends* MemberOfSlot(const Battle& b, int slot) {
  return slot < 1 ? nullptr : FirstWhere(b.player, [slot](const Friends* member) { return member->number == slot; });
}

// Cards with a negative `cid` never enter the discard pile, but the caller's reference is cleared
// either way.
void Discard(Battle& b, Shared<CardInfo>& card) {
  if (card && card->cid >= 0) b.disCard.push_back(card);
  card = nullptr;
}

// Compares the shared pointers, so an equal but separate buff stays, and one that has already gone
// is ignored.
void RemoveEach(BuffList& from, const BuffList& taken) {
  std::erase_if(from, [&taken](const Shared<Buff>& buff) { return Contains(taken, buff); });
}

void Reinforce(Battle& b) {
  b.playerSkillAtk = b.playerSkillPrm;
  for (Friends* member : b.player) {
    if (member->Stands(false)) b.presenter.ShowEffect(*member, kStatusUp);
  }
}

void Weaken(Battle& b) {
  b.playerSkillDef = b.playerSkillPrm;
  for (Enemy* enemy : b.emyWave) {
    // A part has the effect shown on itself, but whether it stands is judged by its body.
    const Chara& judged = enemy->body ? static_cast<const Chara&>(*enemy->body) : *enemy;
    if (judged.Stands(false)) b.presenter.ShowEffect(*enemy, kStatusDown);
  }
  for (Friends* member : b.versus) {
    if (member->Stands(false)) b.presenter.ShowEffect(*member, kStatusDown);
  }
}

void ReinforcePlasm(Battle& b) {
  for (Friends* member : b.player) {
    // With a parameter of 1.5 and a power of 30 this gives 1.5 * (30 + 50) = 120. Fallen members
    // grow as well.
    member->wildPower = Whole(b.playerSkillPrm * static_cast<float>(member->wildPower + kPlasmBase));
    b.presenter.ShowEffect(*member, kStatusUp);
  }
}

void Heal(Battle& b) {
  for (Friends* member : b.player) {
    if (!member->Stands(false) || IsUnheal(*member, true)) continue;
    const float rate = GetBuffParam(b, BuffType::HEAL_AMOUNT, *member).prmf;
    // Rounds twice: the share of the maximum is truncated, then the healing rate is applied and
    // rounded up. A 0.25 share of 1000 HP at rate 1.5 is 250, then 375.
    const int heal = CeilToInt(rate * static_cast<float>(Whole(b.playerSkillPrm * static_cast<float>(member->maxHp))));
    // The sum is capped at the maximum, while the presenter is given the uncapped amount.
    member->newHp = member->nowHp = std::min(member->maxHp, member->newHp + heal);
    b.presenter.ShowHeal(*member, heal, false);
    b.presenter.ShowEffect(*member, "Ef_buff_heal");
    b.presenter.ShowStatus(*member);
  }
}

void FreeMembers(Battle& b) {
  const int chance = TruncateToInt(b.playerSkillPrm);
  for (const PlayerSkillRecover& record : b.playerSkillRecover) {
    // One roll decides a member's whole record: either everything listed is taken away or nothing
    // is.
    if (b.random.Range(0, kWhole) >= chance) continue;
    Friends& member = *record.ply;
    RemoveEach(member.newBuff, record.newBuff);
    RemoveEach(member.buff, record.buff);
    for (const int key : record.recover) {
      member.newRecover.push_back(key);
      if (!Contains(member.recover, key)) member.recover.push_back(key);
    }
    b.presenter.ShowEffect(member, "Ef_info_recover");
    b.presenter.ShowStatus(member);
  }
}

void WaitAll(Battle& b) {
  const int turns = Whole(b.playerSkillPrm);
  // Zero turns is stored as -1, because 0 is what ResetPlayerSkill sets when no wait is in force.
  b.playerSkillWait = turns == 0 ? -1 : turns;
  b.okawari -= b.addCount;
  b.addCount = 0;
  // Copied before TakeBack runs, so the presenter gets the commands as they stood, the latest
  // first.
  std::vector<Shared<FriendsCommand>> takenBack(b.plyCmd.rbegin(), b.plyCmd.rend());
  while (TakeBack(b)) {
  }
  b.presenter.ShowCardsTakenBack(takenBack);
  b.playerSkill = std::abs(b.playerSkill);
  for (Friends* member : b.player) {
    if (!member->Stands(false) || IsNoMP(*member, true)) continue;
    const float rate = GetBuffParam(b, BuffType::MP_AMOUNT, *member).prmf;
    // The base amount is the unscaled `playerSkillNum`; the level affects the turns instead. A
    // base of 15 at rate 1.5 gives 23 after rounding up.
    const int gain = CeilToInt(rate * static_cast<float>(b.playerSkillNum));
    member->newKp = member->nowKp = Clamp(member->newKp + gain, 0, MaxMP(b, *member, true));
    b.presenter.ShowEffect(*member, kStatusUp);
  }
}

}  // namespace

bool IsPlayerSkillExhausted(const Battle& b) {
  // A negative `playerSkillMax` means no limit, and 0 means exhausted from the start.
  return b.playerSkillCount >= b.playerSkillMax && b.playerSkillMax >= 0 && !b.infinitePlayerSkill;
}

void ResetPlayerSkill(Battle& b) {
  b.playerSkill = 0;
  b.playerSkillExec = IsPlayerSkillExhausted(b) ? -1 : 0;
  b.playerSkillCard = 0;
  b.playerSkillAdd = b.playerSkillAtk = b.playerSkillDef = 1;
  b.playerSkillRecover.clear();
  b.playerSkillWait = 0;
  // Without a skill `playerSkill` stays 0, which AskPlayerSkill and AcceptsPlayerSkill both
  // refuse.
  if (!b.masterSkill || !b.masterSkill->staticData) return;
  const MasterStaticSkill& skill = *b.masterSkill->staticData;
  b.playerSkill = ToInt(skill.type);
  b.playerSkillPrm = skill.glowParam(BaseParam(skill), b.masterSkill->dynamicData.level);
  b.playerSkillNum = skill.paramI0;
}

std::optional<PlayerSkillQuestion> AskPlayerSkill(Battle& b) {
  if (b.playerSkill <= 0 || b.playerSkillExec != 0 || !b.masterSkill || !b.masterSkill->staticData) return std::nullopt;
  const MasterStaticSkill& skill = *b.masterSkill->staticData;
  PlayerSkillQuestion question{.message = skill.MakeSkillText(b.masterSkill->dynamicData.level, false)};
  std::string_view suffix = kAskSuffix;
  if (TypeOf(b) == SkillType::RECOVERY) {
    // Listed anew at every press, so that asking twice in one turn never rolls twice for a member.
    b.playerSkillRecover = RecoverCandidates(b);
    if (b.playerSkillRecover.empty()) suffix = kNobodyToFree;
  } else if (TypeOf(b) == SkillType::RESURRECT &&
             std::ranges::all_of(b.player, [](const Friends* member) { return member->Stands(false); })) {
    suffix = kNobodyDown;
  }
  // Compares the text itself, so the two refusals must stay different from `kAskSuffix`.
  question.positive = suffix == kAskSuffix;
  question.message += suffix;
  return question;
}

std::vector<PlayerSkillRecover> RecoverCandidates(Battle& b) {
  std::vector<PlayerSkillRecover> candidates;
  for (Friends* member : b.player) {
    PlayerSkillRecover record{.ply = member};
    // A buff that matches several rows is listed once for each; RemoveEach copes with such
    // repeats. Pending and shown buffs are kept apart because FreeMembers removes them from
    // separate lists.
    for (const Recover& rv : recoverList()) {
      const auto collect = [&rv](const BuffList& from, BuffList& into) {
        for (const Shared<Buff>& buff : from) {
          if (TakesBuff(rv, *buff, false)) into.push_back(buff);
        }
      };
      collect(member->newBuff, record.newBuff);
      collect(member->buff, record.buff);
    }
    ForEachStandingAbility(b, [&](Chara& owner, int key, const CharaBuffParamAbility& ability) {
      const Recover* rv = FindWhere(
          recoverList(), [&ability](const Recover& row) { return row.prm < 0 && Contains(row.typ, ability.buffType); });
      if (rv && CheckAbility(b, ability.buffType, owner, key, *member) > 0 && CheckRecover(ability, *rv, false) &&
          !Contains(member->newRecover, key))
        record.recover.push_back(key);
    });
    if (!record.newBuff.empty() || !record.buff.empty() || !record.recover.empty())
      candidates.push_back(std::move(record));
  }
  return candidates;
}

bool AcceptsPlayerSkill(const Battle& b, int index) {
  constexpr int kYes = 1;
  return b.playerSkill >= 1 && b.playerSkillExec == 0 && index == kYes;
}

SkillStage ExecPlayerSkill(Battle& b) {
  SkillStage stage = SkillStage::kSpent;
  switch (TypeOf(b)) {
    case SkillType::CHARA_REINFORCE:
      Reinforce(b);
      break;
    case SkillType::MOVE_POINT_ADD:
      b.playerSkillAdd = b.playerSkillPrm;
      break;
    case SkillType::ORDER_CARD_CHANGE:
      stage = SkillStage::kCardChoice;
      // At least one pick is granted, even if the parameter rounds down to 0.
      b.playerSkillCard = std::max(1, Whole(b.playerSkillPrm));
      break;
    case SkillType::PLAZM_REINFORCE:
      stage = SkillStage::kDone;
      ReinforcePlasm(b);
      break;
    case SkillType::RESURRECT:
      stage = SkillStage::kRevivalChoice;
      // Here the picks come from `playerSkillNum`, since the scaled parameter is the share of HP
      // that ResurrectMember gives back.
      b.playerSkillCard = std::max(1, b.playerSkillNum);
      break;
    case SkillType::ENEMY_WEAKEN:
      Weaken(b);
      break;
    case SkillType::MYSIDE_HEAL:
      stage = SkillStage::kDone;
      Heal(b);
      break;
    case SkillType::RECOVERY:
      stage = SkillStage::kDone;
      FreeMembers(b);
      break;
    case SkillType::ALL_WAIT:
      stage = SkillStage::kAllWait;
      WaitAll(b);
      break;
    case SkillType::INVALID:
      break;
  }
  b.playerSkillExec = 1;
  // Counted whatever the effect achieved, so a RECOVERY whose rolls all fail still costs a use.
  if (!b.infinitePlayerSkill) ++b.playerSkillCount;
  b.presenter.PlaySound("prd_se_leader_skill_use");
  return stage;
}

bool ChangeOrderCard(Battle& b, int slot) {
  Friends* member = MemberOfSlot(b, slot);
  if (!member || !CheckAct(*member) || !member->card) return false;
  // The old card goes to the discard pile before the draw. A refused pick returns above and costs
  // nothing.
  Discard(b, member->card);
  member->card = GetCard(b);
  b.presenter.ShowHandCard(*member);
  --b.playerSkillCard;
  b.presenter.PlaySound("prd_se_decide");
  return true;
}

bool ResurrectMember(Battle& b, int slot) {
  Friends* member = MemberOfSlot(b, slot);
  if (!member || member->Stands(false)) return false;
  int hp = TruncateToInt(b.playerSkillPrm * static_cast<float>(member->maxHp));
  if (hp > member->maxHp) {
    hp = member->maxHp;
  } else if (hp <= member->escapeHp) {
    // HP at `escapeHp` would still count as down, so the member gets at least one more: a share of
    // 0 with a threshold of 0 becomes 1.
    hp = member->escapeHp + 1;
  }
  member->nowHp = member->newHp = hp;
  // The pending MP and guts are set back to the shown values, so nothing worked out before the
  // fall carries over.
  member->newKp = member->nowKp;
  member->buff.clear();
  member->newBuff.clear();
  member->newGuts = member->guts;
  member->recover.clear();
  member->newRecover.clear();
  --b.playerSkillCard;
  b.presenter.ShowStatus(*member);
  b.presenter.PlaySound("prd_se_decide");
  return true;
}

void EndPlayerSkill(Battle& b, bool again) {
  // The use is already counted here, so with a maximum of 1 the first use leaves the skill resting
  // even when `again` is set.
  b.playerSkillExec = again && !IsPlayerSkillExhausted(b) ? 0 : -1;
  b.playerSkillCard = 0;
}

}  // namespace battle
