/*
 * Holds a sheet's steps until a tap, an animation's end or the skip of the whole login bonus lets
 * them go on.
 */
#include "mission/login_bonus/sheet_flags.h"

#include "core/time/time_manager.h"
#include "engine/base/waits.h"
#include "mission/login_bonus/sel_login_bonus.h"

namespace {

bool AllSkip() { return SelLoginBonus::Current().allSkip; }

}  // namespace

Routine SheetFlags::Settle() {
  for (float left = kSettleSeconds; !AllSkip();) {
    left -= TimeManager::DeltaTime();
    if (left <= 0) break;
    co_await NextFrame();
  }
  // Drops taps made while settling, which would otherwise end the following wait at once.
  isRequestSkip = false;
}

Routine SheetFlags::StepWait() {
  co_await Until([this] { return isAnimeEnd || isRequestSkip || AllSkip(); });
}

Routine SheetFlags::TapWait() {
  co_await Until([this] { return isRequestSkip || AllSkip(); });
}
