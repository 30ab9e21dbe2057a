/*
 * Adds up the bonuses of opened panels and turns the totals into a parameter preset and percent
 * texts. A panel id enters through AddPanel, which finds the panel in the board's master data and
 * passes its type and value to AddParam, which raises the matching sum. The sums depend on nothing
 * but the calls made, so a panel added twice counts twice.
 */
#include "data/pelka_board/pelka_board_bonus_param.h"

#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"

namespace {

// Dividing by 10.0 and not by 10 keeps the decimal: 125 becomes 12.5, where whole-number division
// would give 12.
std::string PercentText(int tenths) { return FormatNumber(tenths / 10.0, "0.0"); }

}  // namespace

PelkaBoardBonusParam::Map PelkaBoardBonusParam::MakeMap() {
  Map map;
  for (const auto attribute : EnumValues<CharaDef::AttributeType>()) {
    // The braces fill just the first member, so Attribute has to stay first in the struct; the
    // sums keep their zeros.
    if (attribute != CharaDef::AttributeType::ALL) map[attribute] = {attribute};
  }
  return map;
}

PelkaBoardBonusParam PelkaBoardBonusParam::Of(const Map& map, CharaDef::AttributeType attribute) {
  return ValueOr(map, attribute, {attribute});
}

void PelkaBoardBonusParam::AddPanel(int panelId) {
  if (const auto panel = DataManager::DmPelkaBoard().FindPanel(panelId)) AddParam(panel->bonusType, panel->BonusValue);
}

void PelkaBoardBonusParam::AddParam(PelkaBoardBonusType type, int value) {
  static const std::map<PelkaBoardBonusType, int PelkaBoardBonusParam::*> kSums = {
      {PelkaBoardBonusType::Hp, &PelkaBoardBonusParam::Hp},
      {PelkaBoardBonusType::Attack, &PelkaBoardBonusParam::Attack},
      {PelkaBoardBonusType::Difence, &PelkaBoardBonusParam::Difence},
      {PelkaBoardBonusType::Avoid, &PelkaBoardBonusParam::Avoid},
      {PelkaBoardBonusType::BeatDamage, &PelkaBoardBonusParam::BeatDamage},
      {PelkaBoardBonusType::ActionDamage, &PelkaBoardBonusParam::ActionDamage},
      {PelkaBoardBonusType::TryDamage, &PelkaBoardBonusParam::TryDamage}};
  // Blank and Item have no entry in the table, so the lookup gives a null member pointer and
  // nothing is added.
  if (const auto sum = ValueOr(kSums, type)) this->*sum += value;
}

PrjUtil::ParamPreset PelkaBoardBonusParam::innerpelkaStatus() const {
  return {.hp = Hp,
          .atk = Attack,
          .def = Difence,
          .avoid = Avoid,
          .actionDamageRatio = ActionDamage,
          .tryDamageRatio = TryDamage,
          .beatDamageRatio = BeatDamage};
}

std::string PelkaBoardBonusParam::AvoidPercent2String() const { return PercentText(Avoid); }
std::string PelkaBoardBonusParam::BeatDamagePercent2String() const { return PercentText(BeatDamage); }
std::string PelkaBoardBonusParam::ActionDamagePercent2String() const { return PercentText(ActionDamage); }
std::string PelkaBoardBonusParam::TryDamagePercent2String() const { return PercentText(TryDamage); }
