// GachaInfoRules: what the rate window writes, as plain functions of the gacha and its rates: the step label, the rate
// tables, the note on guaranteed draws and the bonus titles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/gacha/gacha_static_data.h"
#include "data/gacha/probability_data.h"
#include "engine/base/callback.h"

namespace GachaInfoRules {

// The pull type whose guarantees the window tells: the second of several, else the only one.
const GachaStaticTypeData* ReferenceType(const GachaStaticData& gacha);
// The first pull type with a bonus item or item set.
const GachaStaticTypeData* BonusType(const GachaStaticData& gacha);

bool IsDecidedFour(const GachaStaticTypeData& type);
bool IsDecidedRarity(const GachaStaticTypeData& type);
bool IsDecidedFriends(const GachaStaticTypeData& type);

// The place of a gacha in its chain, from 1: one more than the steps before it. A chain that leads back into itself
// is counted once round.
int StepNumber(const GachaStaticData& gacha, const Callback<Shared<GachaStaticData>(int)>& find);
std::string StepNumText(GachaCategory category, int stepNumber);
bool StepNumShown(const GachaStaticData& gacha, int stepNumber);

// The four cells of each of the three lines of a kind's rate table, highest rarity first: the ordinary rate, the
// guaranteed rarity's, the guaranteed character's and the ceiling's.
inline constexpr int kLines = 3;
inline constexpr int kColumns = 4;
using RateTable = std::array<std::array<std::string, kColumns>, kLines>;
RateTable RateTableOf(std::vector<ProbabilityData::ItemOne> lines, bool decidedFour);

// The text of a box's rate cell: the ordinary rate of the line of that rarity, "-" without one.
std::string BoxRateCell(const std::vector<ProbabilityData::ItemOne>& lines, int rarity);

// The note below the tables; `stars` and `letters` tell whether a character or photo table, and a furniture table,
// were shown.
std::string DetailMessage(const GachaStaticData& gacha, const GachaStaticTypeData& type, bool stars, bool letters);

// "進行10次轉蛋的贈品（轉到3次）".
std::string BonusFrameTitle(const GachaStaticTypeData& type);

}  // namespace GachaInfoRules
