// Taking a photo out of every party and loan set, before it is sold or fed (PhotoRelease).
#pragma once

#include <cstdint>

#include "sandbox/frame/call.h"

namespace sandbox {

// Takes it out of every party, of any kind, and every loan set.
void ReleasePhoto(Account& account, std::int64_t photoId);

}  // namespace sandbox
