/*
 * A party's tactics go through two stages. The first ExecTactics tests each side's trigger, and
 * Firing turns the skill into a list of tags, setting the ordinary buffs on the next state. The
 * second takes such a list and lands it: markers change cards, wild power or action points, and
 * the other tags go through ExecAbility. The flags tacticsPlayer and tacticsVersus are cleared on
 * firing, which is what limits a side to one use.
 */
#include "battle/rules/tactics/tactics.h"

#include "battle/rules/buffs/buff_landing.h"
#include "battle/rules/buffs/buffs.h"
#include "battle/rules/buffs/placement.h"
#include "battle/rules/damage/folds.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;
using Party = std::vector<Friends*>;
using Trigger = TacticsParam::Tactics::Type;

// Kinds that stand for what tactics give to a side as a whole.
constexpr BuffType kCardMarker = INVALID;
// The markers ride in the tag list like buffs, but both stages must tell them apart: Fire keeps
// them from SetAbility, and Land handles them itself.
constexpr BuffType kWildPowerMarker = INVALID_atk;
constexpr BuffType kExtraActionMarker = INVALID_def;

// Reads the next state. A fighter below 0 HP counts as 0 and does not pull the others down, and
// the sums are 64-bit so that the multiplication has room. 299 of 1000 gives 29; a side without
// maximum HP gives 0.
int HpPercent(const Party& side) {
  std::int64_t left = 0;
  std::int64_t most = 0;
  for (const Friends* member : side) {
    left += std::max(member->newHp, 0);
    most += member->maxHp;
  }
  return most == 0 ? 0 : static_cast<int>(left * kWhole / most);
}

class Firing {
 public:
  // `myside` must have a member, since the first one stands for the side here and in the tags. The
  // arguments are kept by reference and must outlive the object.
  Firing(Battle& b, const TacticsStaticSkill& tactics, const Party& myside, const Party& emyside)
      : b_(b), tactics_(tactics), myside_(myside), emyside_(emyside), fallen_(b.GiveupsOf(*myside.at(0))) {}

  // The tags are all built before the first is set, so amounts and checks in Build see the state
  // as it was. The list is moved out, so an object fires once.
  TagList Fire() {
    Build();
    for (const Shared<Tag>& tag : tags_) {
      if (!IsOneOf(tag->buf->buffType, {kCardMarker, kWildPowerMarker, kExtraActionMarker})) SetAbility(b_, *tag);
    }
    return std::move(tags_);
  }

 private:
  // The later tactics fire, the stronger they are.
  int Amount(int count) const { return tactics_.paramI0 + tactics_.paramI1 * Term(count); }
  float Percent() const { return tactics_.paramF0 + tactics_.paramF1 * static_cast<float>(Term(b_.turnCount)); }
  // The count that just reaches the threshold gives 1. With threshold0 at 3, turn 5 gives 3, and
  // paramI0 of 10 with paramI1 of 5 then makes an Amount of 25.
  int Term(int count) const { return count - tactics_.threshold0 + 1; }

  void Build() {
    using Type = TacticsStaticSkill::Type;
    switch (tactics_.type) {
      case Type::ADD_DAMADE_HITRATE:
        GiveAll(myside_, {.buffType = ADD_DAMAGE, .coefficient = Percent() * 0.01F + 1});
        return GiveAll(myside_, {.buffType = HIT_RATE, .increment = Amount(b_.turnCount)});
      case Type::RCV_DAMAGE_ALLDAMAGE:
        GiveAll(myside_, {.buffType = RCV_DAMAGE, .coefficient = tactics_.paramF2 * -0.01F + 1});
        // Held at 0, because a reduction above 100 percent would turn the damage negative: 120
        // would give -0.2.
        return GiveAll(myside_, {.buffType = RCV_ALLDAMAGE, .coefficient = std::max(Percent() * -0.01F + 1, 0.0F)});
      case Type::HEAL_RESURRECT:
        return HealAndResurrect();
      case Type::ADD_PLASM_CHARGE:
        return Give(*myside_[0], {.buffType = kWildPowerMarker, .increment = Amount(fallen_) * 10});
      case Type::ADD_MOVE_POINT: {
        // One step for each full threshold0 percent of HP lost: at 40 percent left and a threshold
        // of 25, 60 / 25 gives 2. A threshold of 0 means no steps and must not reach the division.
        const int steps = tactics_.threshold0 == 0 ? 0 : (100 - HpPercent(myside_)) / tactics_.threshold0;
        return Give(*myside_[0],
                    {.buffType = kExtraActionMarker, .increment = tactics_.paramI0 + tactics_.paramI1 * steps});
      }
      case Type::BAD_STATUS:
        Afflict(UNHEAL);
        Afflict(SEAL);
        if (fallen_ >= tactics_.threshold1) Afflict(SLEEP);
        return;
      case Type::RCV_HATE:
        GiveAll(emyside_, {.buffType = HATE_HALF});
        // Hate is halved on whatever turn this fires; the RECOVER entry for hate is added from
        // turn threshold0 on.
        if (b_.turnCount < tactics_.threshold0) return;
        return GiveAll(emyside_, {.buffType = RECOVER,
                                  .abnormalType = CharaDef::AbnormalMask(CharaDef::ActionAbnormalMask::HATE)});
      case Type::ADD_BEAT_DAMAGE:
        return FavourCards(BEAT_DAMAGE, CharaDef::OrderCardType::BEAT);
      case Type::ADD_ACTION_DAMAGE:
        return FavourCards(ACTION_DAMAGE, CharaDef::OrderCardType::ACTION);
      case Type::ADD_TRY_DAMAGE:
        return FavourCards(TRY_DAMAGE, CharaDef::OrderCardType::TRY);
      case Type::INVALID:
        return;
    }
  }

  void HealAndResurrect() {
    for (Friends* member : Standing(myside_, true)) {
      // The member's own heal factor is folded in now: a factor of 1.5 and an Amount of 30 give a
      // coefficient of 0.45.
      const float factor = GetBuffParam(b_, HEAL_AMOUNT, *member).prmf;
      Give(*member, {.buffType = HEAL, .coefficient = factor * static_cast<float>(Amount(fallen_)) * 0.01F});
    }
    // One fallen member is drawn at random, and no random number is used up when nobody is down or
    // too few have fallen.
    const Party down = Standing(myside_, false);
    if (!down.empty() && fallen_ >= tactics_.threshold1)
      Give(*b_.random.Pick(down), {.buffType = RESURRECT, .coefficient = static_cast<float>(tactics_.paramI2) * 0.01F});
  }

  void Afflict(BuffType typ) {
    for (Friends* member : Standing(emyside_, true)) {
      // Each standing opponent is checked separately, so an affliction may reach some of them and
      // not others.
      if (CheckBuff(b_, typ, Amount(b_.turnCount), *member)) Give(*member, {.buffType = typ});
    }
  }

  // The marker's rate is the chance of each member's card being switched.
  void FavourCards(BuffType typ, CharaDef::OrderCardType card) {
    GiveAll(myside_, {.buffType = typ, .coefficient = tactics_.paramF0 * 0.01F + 1});
    Give(*myside_[0], {.buffType = kCardMarker, .increment = ToInt(card)});
    // Give sets every rate to 1, so the real one is written afterwards. The marker must be the
    // last tag given, or back() would change another buff.
    tags_.back()->buf->rate = Amount(b_.turnCount);
  }

  static Party Standing(const Party& side, bool stands) {
    return Where(side, [stands](const Friends* member) { return member->Stands(true) == stands; });
  }
  void GiveAll(const Party& side, const Buff& buff) {
    for (Friends* member : Standing(side, true)) Give(*member, buff);
  }
  void Give(Chara& target, Buff buff) {
    buff.rate = 1;
    // Turns are counted in phases, so the skill's number is multiplied; 0 or less means that the
    // buff does not run out by turns.
    buff.turn = tactics_.turn > 0 ? tactics_.turn * kPhasesPerRound : kNever;
    // Land reads this type to learn which side fired, so it names the giver and not the target.
    buff.chrTyp = myside_[0]->type;
    buff.chrIdx = myside_[0]->idx;
    tags_.push_back(Share(Tag{.tag = &target, .flg = 1, .buf = Share(buff), .infKey = -1}));
  }

  Battle& b_;
  const TacticsStaticSkill& tactics_;
  const Party& myside_;
  const Party& emyside_;
  int fallen_;
  TagList tags_;
};

TagList FireIfDue(Battle& b, bool party, bool atTurnStart) {
  bool& waiting = party ? b.tacticsPlayer : b.tacticsVersus;
  if (!waiting) return {};
  const DeckInfo& deck = party ? b.deck : b.pvpDeck;
  const Party& myside = party ? b.player : b.versus;
  // A turn trigger is tested at the start of a turn, the other two after a hit. Turn and fallen
  // counts fire at or above the value, HP at or below it.
  const bool due = deck.tacticsType == Trigger::TURN_NUM ? atTurnStart && b.turnCount >= deck.tacticsValue
                   : deck.tacticsType == Trigger::GIVEUP_NUM
                       ? !atTurnStart && b.GiveupsOf(*myside.at(0)) >= deck.tacticsValue
                       : deck.tacticsType == Trigger::HP_PER && !atTurnStart && HpPercent(myside) <= deck.tacticsValue;
  if (!due) return {};
  waiting = false;
  return Firing(b, *deck.tacticsSkill, myside, party ? b.versus : b.player).Fire();
}

void SwitchCards(Battle& b, bool party, const Buff& marker) {
  const auto isWanted = [&marker](const Shared<CardInfo>& card) {
    return card && ToInt(card->card.type) == marker.increment;
  };
  // A copy, from which each card is taken once, so two members do not receive the same entry. The
  // pile itself is left as it was.
  CardPile pool = Where(party ? b.tacCard : b.vtcCard, isWanted);
  Party switched;
  for (Friends* member : party ? b.player : b.versus) {
    if (pool.empty()) break;
    // A member who already holds the wanted type is passed over before the draw, which uses up no
    // random number.
    if (isWanted(member->card) || b.random.Range(0, kWhole) >= TruncateToInt(marker.rate)) continue;
    // The replaced card goes to the discard pile for the party alone, and then just when its cid
    // is not negative.
    if (party && member->card && member->card->cid >= 0) b.disCard.push_back(member->card);
    member->card = pool.front();
    pool.erase(pool.begin());
    switched.push_back(member);
  }
  if (party && !switched.empty()) b.presenter.ShowSwitchedCards(switched);
}

std::string_view EffectOf(BuffType typ) {
  if (IsOneOf(typ, {ADD_DAMAGE, RCV_DAMAGE, BEAT_DAMAGE, ACTION_DAMAGE, TRY_DAMAGE, HIT_RATE, RCV_ALLDAMAGE}))
    return "Ef_buff_status_up";
  if (IsOneOf(typ, {SLEEP, SEAL, RECOVER, UNHEAL, HATE_HALF})) return "Ef_buff_status_down";
  return typ == HEAL ? "Ef_buff_heal" : typ == RESURRECT ? "Ef_info_revival" : "";
}

void Land(Battle& b, const Tag& tag) {
  const Buff& buff = *tag.buf;
  const bool party = buff.chrTyp == CharaDef::Type::FRIENDS;
  // Bit 1 records that the party's tactics have landed, bit 2 the opponent's.
  b.tacticsStep |= party ? 1 : 2;
  if (buff.buffType == kCardMarker) {
    SwitchCards(b, party, buff);
  } else if (buff.buffType == kWildPowerMarker) {
    (party ? b.wildPower : b.wildPowerVersus) += buff.increment;
    if (party) b.tacticsEff.emplace_back(nullptr, "wild");
  } else if (buff.buffType == kExtraActionMarker) {
    int& points = party ? b.addAction : b.addActionVersus;
    // The increment is a percentage of addActionUse: 200 adds two uses, up to the side's maximum.
    points = std::min(points + buff.increment * addActionUse / 100, party ? b.addActionMax : b.addActionVersusMax);
  } else {
    ExecAbility(b, nullptr, tag);
    const std::pair effect(tag.tag, EffectOf(buff.buffType));
    // Two buffs of one skill can share an effect, as a damage and a hit rate bonus do; the fighter
    // then gets it once.
    if (!effect.second.empty() && !Contains(b.tacticsEff, effect)) b.tacticsEff.push_back(effect);
  }
}

}  // namespace

TagList ExecTactics(Battle& b, int side) {
  if (side != 0) return FireIfDue(b, side > 0, true);
  // After a hit both sides are tested, the party first, so the opponent's test already sees what
  // the party's tactics set.
  TagList fired = FireIfDue(b, true, false);
  Append(fired, FireIfDue(b, false, false));
  return fired;
}

void ExecTactics(Battle& b, const TagList& tag) {
  for (const Shared<Tag>& tt : tag) Land(b, *tt);
}

}  // namespace battle
