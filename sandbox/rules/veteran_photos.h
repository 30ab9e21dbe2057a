// The veteran's photos: three of every card she can hold, spare films, and copies grown, locked and in use, so that
// the photo screens have every case to show.
#pragma once

#include "sandbox/frame/call.h"

namespace sandbox {

// Grants the cards; while the holdings are gathered, so that their unique ids come before the accessories'.
void GrantVeteranPhotos(Call& call);
// Grows, locks and places some of them; once the parties and the loan sets exist.
void ArrangeVeteranPhotos(Call& call);

}  // namespace sandbox
