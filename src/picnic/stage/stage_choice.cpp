/*
 * Works the stage out from its input alone, without reading a clock or shared state, so equal
 * input gives an equal stage.
 */
#include "picnic/stage/stage_choice.h"

#include <algorithm>

namespace picnic {

namespace {

std::int64_t BlockOf(std::int64_t hours) { return std::max<std::int64_t>(hours, 0) / StageChoice::kBlockHours; }

}  // namespace

const std::string& RegularStage(std::int64_t hours) {
  return stageList.at(static_cast<std::size_t>(BlockOf(hours) % static_cast<std::int64_t>(stageList.size())));
}

std::string ChooseStage(const StageChoice& choice) {
  const std::int64_t hours = std::max<std::int64_t>(choice.hours, 0);
  const bool itemHours = hours % StageChoice::kBlockHours < StageChoice::kItemHours;
  if (choice.energy >= 1 && itemHours && !choice.candidates.empty()) {
    // Hour 16 is block 3 and its second hour, so items count; index 3 with three candidates wraps
    // to the first.
    const std::int64_t index = BlockOf(hours) % static_cast<std::int64_t>(stageList.size());
    return choice.candidates.at(static_cast<std::size_t>(index % static_cast<std::int64_t>(choice.candidates.size())));
  }
  return RegularStage(hours);
}

}  // namespace picnic
