// The rules of the growth achievement rewards as plain functions: which of a friend's achievements are listed and
// in what order, and the window's count line.
#pragma once

#include <string>
#include <vector>

#include "data/chara_mission/data_manager_chara_mission.h"

namespace chara_grow {

using MissionOne = DataManagerCharaMission::DynamicCharaMission::MissionOne;

// Those not yet received: the receivable ones first, each part by its sort number.
std::vector<Shared<MissionOne>> RewardRows(const DataManagerCharaMission::DynamicCharaMission& missions);
int ReceivableCount(const DataManagerCharaMission::DynamicCharaMission& missions);
std::string RewardCountText(int receivable, int listed);

}  // namespace chara_grow
