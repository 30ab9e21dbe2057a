// DeckTotals: what the party panel adds up over its five slots, and the rules that decide what one slot adds: its
// ban on a quest without the partner, its effective photos, and its order cards.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/chara/chara_def.h"
#include "data/chara/param_preset.h"
#include "data/pelka_board/pelka_board_bonus_param.h"

namespace DeckTotals {

// A total that equals its base value, and one that an event's bonus characters changed.
inline constexpr const char* kPlainColor = "#6b5108ff";
inline constexpr const char* kBonusColor = "#d047efff";

// Every form of the partner (character 1) is banned from a quest of the NoTavi category.
bool IsBanned(bool noTavi, int charaId, const std::function<bool(int charaId, int otherId)>& same);
// A bond photo on a character (or an empty slot) that it does not belong to.
bool IsUnusableBondPhoto(bool present, bool isBond, bool charaValid, int photoId, int charaBondPhotoId);
// A photo that counts for the party's item and drop effects.
bool IsEffectivePhoto(bool present, bool pocketOpen, bool unusableBond, bool banned);

// What one slot brings to the totals.
struct SlotStatus {
  bool valid = false;
  bool banned = false;
  PrjUtil::ParamPreset withBonus;             // With the slot's photos and the event's bonus characters.
  PrjUtil::ParamPreset withoutBonus;          // With the photos only.
  std::optional<PelkaBoardBonusParam> pelka;  // The board's bonus of her attribute, when the map holds it.
};

struct Totals {
  int hp = 0;
  int atk = 0;
  int def = 0;
  int total = 0;
  int baseHp = 0;
  int baseAtk = 0;
  int baseDef = 0;
  int baseTotal = 0;
};

// A banned or empty slot adds nothing.
Totals SumDeckStatus(const std::vector<SlotStatus>& slots);
const char* TotalColor(int value, int baseValue);

// The party's red (BEAT), blue (ACTION) and green (TRY) order cards.
struct OrderCardCounts {
  int red = 0;
  int blue = 0;
  int green = 0;
};
void AddOrderCards(OrderCardCounts& counts, const std::vector<CharaDef::OrderCardType>& cards);

}  // namespace DeckTotals
