/*
 * Deals cards from a pile and its discards, and works out from points, ailments and chosen
 * commands what a member may do. Both sides draw through Draw, which refills the pile only once it
 * is empty. A drawn card has left both lists; GetCard discards the cards it skips, and GetVssCard
 * discards its card on request.
 */
#include "battle/rules/cards/cards.h"

#include "battle/rules/abilities/abilities.h"
#include "battle/rules/buffs/buffs.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

Shared<CardInfo> Draw(RandomSource& random, CardPile& stack, CardPile& discards) {
  if (stack.empty()) {
    while (!discards.empty()) {
      // Taking a random discard each time and appending it leaves the pile shuffled and the
      // discards empty.
      const int drawn = random.Range(0, Count(discards));
      stack.push_back(discards.at(drawn));
      discards.erase(discards.begin() + drawn);
    }
  }
  if (stack.empty()) return nullptr;
  Shared<CardInfo> card = stack.front();
  stack.erase(stack.begin());
  return card;
}

bool HasAnyOf(const Chara& chr, std::initializer_list<BuffType> types, bool nb) {
  return std::ranges::any_of(types, [&](BuffType typ) { return HasBuff(chr, typ, nb); });
}

}  // namespace

Shared<CardInfo> GetCard(Battle& b) {
  // A kind that no card has would otherwise be sought for ever.
  int passLeft = Count(b.stackCard) + Count(b.disCard);
  for (;;) {
    Shared<CardInfo> card = Draw(b.random, b.stackCard, b.disCard);
    if (!card || b.tutorialOrder.empty()) return card;
    if (card->card.type == b.tutorialOrder.front()) {
      b.tutorialOrder.erase(b.tutorialOrder.begin());
      return card;
    }
    // With three cards in all, three mismatches go to the discards and a fourth is returned,
    // leaving the front of the tutorial's order in place.
    if (--passLeft < 0) return card;
    b.disCard.push_back(card);
  }
}

Shared<CardInfo> GetVssCard(Battle& b, bool dis) {
  Shared<CardInfo> card = Draw(b.random, b.vssCard, b.vdsCard);
  if (card && dis) b.vdsCard.push_back(card);
  return card;
}

bool CheckAct(const Friends& ply) {
  return ply.Stands(true) && ply.inBack >= 0 && !IsStun(ply, false) && !IsSleep(ply, false);
}

int ArtsChosen(const std::vector<Shared<FriendsCommand>>& commands, const Chara& chr) {
  return Count(Where(commands, [&chr](const Shared<FriendsCommand>& cmd) {
    return cmd->chara->number == chr.number && cmd->arts > 0;
  }));
}

bool CheckArts(const Battle& b, const Friends& ply) {
  const int chosen = ArtsChosen(b.plyCmd, ply);
  // Arts already chosen are charged in advance: with 250 points and a cost of 100, one choice
  // leaves 150 and permits another, while two leave 50 and do not.
  return ply.nowKp - chosen * ply.maxKp >= ply.maxKp && ply.arts && ply.Stands(true) &&
         !HasAnyOf(ply, {STUN, SLEEP, SEAL, ICE, BURNED, IMPATIENCE}, false);
}

int culWildPoint(Battle& b, Chara& chara) {
  int points = chara.wildPoint;
  for (const Shared<Buff>& buff : chara.buff) {
    if (buff->IsActive(ADD_PLASM)) points += buff->increment;
  }
  // The folds may change counters, so each ability is asked exactly once, in field order.
  std::vector<std::pair<Chara*, int>> owners;
  ForEachStandingAbility(b, [&owners](Chara& owner, int key, const CharaBuffParamAbility& ability) {
    if (ability.buffType == ADD_PLASM) owners.emplace_back(&owner, key);
  });
  for (const auto& [owner, key] : owners) {
    if (const int times = CheckAbility(b, ADD_PLASM, *owner, key, chara); times > 0)
      points += b.abilityBuffList.at(key).increment * times;
  }
  // Only the final sum is floored, so an ability can make up for a negative buff: 10 - 15 + 8
  // gives 3, not 8.
  return std::max(points, 0);
}

}  // namespace battle
