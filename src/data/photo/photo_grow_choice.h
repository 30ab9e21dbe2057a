// PhotoGrowChoice: the shared photo growth rules applied to the player's photos, for the growth screen.
#pragma once

#include <cstdint>
#include <vector>

#include "data/photo/photo_grow_rules.h"
#include "data/photo/photo_pack_data.h"
#include "data/photo/photo_util.h"

namespace PhotoGrowChoice {

using PhotoList = std::vector<Shared<PhotoPackData>>;

// The photo as the rules see it; `inUse` when it sits in a party or a loan set.
PhotoGrowRules::GrowPhoto GrowPhotoOf(const PhotoPackData& photo, bool inUse);

// The materials that a choice by conditions takes from the material list as shown, in the order of numbering: those
// with which the growth preview stops before the base's level limit, and the one that reaches it. `inUseIds` are the
// unique ids of the photos in parties and loan sets.
PhotoList AutoSelect(const Shared<PhotoPackData>& base, const PhotoList& shown,
                     const PhotoGrowRules::AutoSelectConditions& conditions, const std::vector<std::int64_t>& inUseIds,
                     const PhotoUtil::PhotoGrowTables& tables = PhotoUtil::PhotoManagerTables());

}  // namespace PhotoGrowChoice
