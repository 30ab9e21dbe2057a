// The sample world's tree houses: the rooms of the pool of other players, and the veteran's furnished room with the
// stamps that the pool has left there this week.
#pragma once

#include "sandbox/frame/call.h"
#include "sandbox/rules/pool.h"

namespace sandbox {

// Whether the sample rooms have a place for the furniture `id`, where a room of the pool may put it.
bool IsSeatedPiece(int id);

// The room of the pool's player at `index`, as the table dresses it, inhabited by her first characters.
TreeHouseState PoolRoom(const PoolRoomLook& look, int index, const Account& owner, std::int64_t now);

// Gives the veteran the furniture, the room, a saved layout, a machine nearly done, and the stamps of the week.
void FurnishVeteranRoom(Call& call);

}  // namespace sandbox
