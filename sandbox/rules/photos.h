// What the photo commands share: whether a photo sits in a party or a loan set, taking it out of all of them, and the
// album of every kind of photo that the player has held.
#pragma once

#include <cstdint>

#include "sandbox/frame/call.h"

namespace sandbox {

// In a party of any kind (normal, PvP, training) or in a loan set.
bool IsPhotoInUse(const Account& account, std::int64_t photoId);
// Takes it out of every party and loan set.
void ReleasePhoto(Account& account, std::int64_t photoId);

// The album keeps each kind once, with the highest limit break and whether its top level was reached; a record only
// ever rises.
void RecordInAlbum(Call& call, const Photo& photo);
// Every photo held now.
void RecordHoldingsInAlbum(Call& call);

}  // namespace sandbox
