// CharaUtil: the rules about characters that several list screens share: the characters still to meet, shown after
// the owned ones, their order by name, and what the panel of one of a character's five skills says.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_def.h"
#include "engine/base/shared.h"

class CharaPackData;
class CharaStaticData;

namespace CharaUtil {

// By name and nickname together, UTF-16 unit by unit; on a common beginning the shorter comes first.
int SortCharaName(const CharaStaticData& a, const CharaStaticData& b);

// The characters of `all` (ascending by id) that no owned pack is, without those outside their open period.
std::vector<Shared<CharaStaticData>> CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaStaticData>>& all, const std::vector<Shared<CharaPackData>>& haveCharaPackList);
// The same over every character of the tables.
std::vector<Shared<CharaStaticData>> CreateNotHaveCharaStaticDataList(
    const std::vector<Shared<CharaPackData>>& haveCharaPackList);

// Keeps the characters of the filters that are set and not empty, and orders them by name; equal names keep the
// order of their stars.
void SortCharaStaticData(std::vector<Shared<CharaStaticData>>& charaStaticDataList,
                         const std::optional<std::vector<CharaDef::AttributeType>>& attributes,
                         const std::optional<std::vector<int>>& bonusCharaIds);

// The five kinds of skill, in the order of their panels.
NAMED_ENUM(SkillType, PelkanoMiracle, SpecialtyAttack, WaitAction, Ability, SpecialtyAbility);

// What a skill panel says; the panel (ui/lists/chara_skill_info.h) shows it.
struct SkillInfoTexts {
  // False for a kind that the character lacks: her special ability, when she has none.
  bool shown = true;
  std::string kind;
  std::string name;
  std::string info;
  // The miracle's level ("－" when she cannot gain miracle points), and its points.
  std::optional<std::string> level;
  std::optional<std::string> mp;
  // The sprite of the miracle's card, when it shows.
  std::optional<int> orderCardSprite;
};

// `maxDisp` shows the miracle at its top level; otherwise `offsetPelkanoMiracleLv` is added to hers.
SkillInfoTexts SkillInfoOf(SkillType type, const CharaPackData& cpd, bool maxDisp, int offsetPelkanoMiracleLv = 0);

}  // namespace CharaUtil
