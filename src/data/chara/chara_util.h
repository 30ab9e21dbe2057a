// CharaUtil: the rules about characters that several list screens share: the characters still to meet, shown after
// the owned ones, and their order by name.
#pragma once

#include <optional>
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

}  // namespace CharaUtil
