// The `manage_status` with which the server says what became of a photo or an accessory.
#pragma once

namespace ManageStatus {

inline constexpr int kHeld = 0;
constexpr bool IsGone(int status) { return status == 1 || status == 2; }

}  // namespace ManageStatus
