/*
 * Decides what one slot may contribute to the party panel and adds the contributions up. Nothing
 * here keeps state or looks data up: the caller passes in finished values and hands one rule's
 * answer to the next as a plain flag, a ban reaching both the photo rule and the slot sum.
 */
#include "data/deck/deck_totals.h"

namespace DeckTotals {
namespace {

constexpr int kPartnerCharaId = 1;

}  // namespace

bool IsBanned(bool noTavi, int charaId, const std::function<bool(int charaId, int otherId)>& same) {
  // Character 0 is ruled out before the callback runs, so an empty slot is not banned.
  return noTavi && charaId != 0 && same(charaId, kPartnerCharaId);
}

bool IsUnusableBondPhoto(bool present, bool isBond, bool charaValid, int photoId, int charaBondPhotoId) {
  return present && isBond && (!charaValid || photoId != charaBondPhotoId);
}

bool IsEffectivePhoto(bool present, bool pocketOpen, bool unusableBond, bool banned) {
  return present && pocketOpen && !unusableBond && !banned;
}

Totals SumDeckStatus(const std::vector<SlotStatus>& slots) {
  Totals sum;
  for (const SlotStatus& slot : slots) {
    if (!slot.valid || slot.banned) continue;
    sum.hp += slot.withBonus.hp;
    sum.atk += slot.withBonus.atk;
    sum.def += slot.withBonus.def;
    sum.total += slot.withBonus.totalParam();
    sum.baseHp += slot.withoutBonus.hp;
    sum.baseAtk += slot.withoutBonus.atk;
    sum.baseDef += slot.withoutBonus.def;
    sum.baseTotal += slot.withoutBonus.totalParam();
    // Value and base grow by the same amount here, so the board cannot change the colour: 100 over
    // 100 with a bonus of 5 becomes 105 over 105, still plain.
    if (!slot.pelka) continue;
    // The board's bonus is no event's, so it raises the base values too.
    for (auto [value, base, bonus] :
         {std::tuple{&sum.hp, &sum.baseHp, slot.pelka->Hp}, std::tuple{&sum.atk, &sum.baseAtk, slot.pelka->Attack},
          std::tuple{&sum.def, &sum.baseDef, slot.pelka->Difence},
          std::tuple{&sum.total, &sum.baseTotal, slot.pelka->PelkaStatus()}}) {
      *value += bonus;
      *base += bonus;
    }
  }
  return sum;
}

const char* TotalColor(int value, int baseValue) { return value == baseValue ? kPlainColor : kBonusColor; }

// Adds to the counts without resetting them, so one object can gather the cards of several
// characters.
void AddOrderCards(OrderCardCounts& counts, const std::vector<CharaDef::OrderCardType>& cards) {
  for (const CharaDef::OrderCardType card : cards) {
    switch (card) {
      case CharaDef::OrderCardType::BEAT:
        ++counts.red;
        break;
      case CharaDef::OrderCardType::ACTION:
        ++counts.blue;
        break;
      case CharaDef::OrderCardType::TRY:
        ++counts.green;
        break;
      case CharaDef::OrderCardType::INVALID:
        break;
    }
  }
}

}  // namespace DeckTotals
