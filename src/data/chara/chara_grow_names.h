// What the growth features are called: the growth screen's tabs say these words, and so does every other screen that
// names one of them, as the shop's list of the friends who need an item does.
#pragma once

#include <string_view>

namespace CharaGrowNames {

inline constexpr std::string_view kLevelUp = "等級";
inline constexpr std::string_view kWildRelease = "野性解放";
// Her rank, whose stars raise the cap of her level.
inline constexpr std::string_view kRankUp = "升級";
inline constexpr std::string_view kMiracle = "奇蹟";
inline constexpr std::string_view kPhotoPocket = "相片口袋";
inline constexpr std::string_view kBond = "友好值";

}  // namespace CharaGrowNames
