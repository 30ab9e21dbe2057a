// The room's layout as the server stores it: one entry a placed piece in list order, then the music, and the
// comparison that tells whether the room has changed since a layout was taken.
#pragma once

#include <optional>

#include "treehouse/edit/edit_room.h"

namespace treehouse {

// Every placed piece where its root stands now (new and going-away pieces left out), and the music entry last unless
// there is no music or the player keeps it from changing.
FurnitureMap LayoutOf(const FurnitureList& list, int playBgm, bool bgmChangeDisabled);
// One piece's entry.
TreeHouseFurnitureMapping MappingOf(const FurnitureCtrl& piece);

// The room's layout `now` when it differs from `map` (entry by entry, in order), none when it is equal or `map` is
// none.
std::optional<FurnitureMap> ChangedLayout(FurnitureMap now, const std::optional<FurnitureMap>& map);

}  // namespace treehouse
