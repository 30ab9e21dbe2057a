// The photo album: every card that the player has ever held, with the furthest that one of its copies has come.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// The card's last level at its top level rank.
int LastLevelOf(Call& call, int itemId);
// The total experience at which a photo of the card stands at the start of `level`.
std::int64_t ExpAtLevel(Call& call, int itemId, int level);

// Notes the photo in the album, keeping the highest level rank and the last level once reached.
void RecordInAlbum(Call& call, const Photo& photo);

}  // namespace sandbox
