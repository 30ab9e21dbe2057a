// The day of the last login bonus, for the badge on the menu bar's home button.
#include "app/wiring.h"
#include "core/upcall.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "ui/shell/feature_windows.h"

namespace {

class LastLoginBonus final : public LoginBonusReceipt {
  DateTime rcvDate() override { return SelLoginBonus::Current().rcvDate; }
};

WIRE_ROOM() { Upcall<LoginBonusReceipt>::Wire<LastLoginBonus>(); }

}  // namespace
