// The day of the last login bonus, for the badge on the menu bar's home button, and the presentations of the home.
#include "app/wiring.h"
#include "core/upcall.h"
#include "mission/login_bonus/sel_login_bonus.h"
#include "mission/roulette/sel_roulette_ctrl.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/login_bonus_shows.h"

namespace {

class LastLoginBonus final : public LoginBonusReceipt {
  DateTime rcvDate() override { return SelLoginBonus::Current().rcvDate; }
};

class MissionShows final : public LoginBonusShows {
  Routine ExeLoginBonus(Ref<Node> parent) override { return SelLoginBonus::ExeLoginBonus(std::move(parent)); }
  Routine ExeRoulette(Ref<Node> parent) override { return SelRouletteCtrl::ExeRoulette(std::move(parent)); }
};

WIRE_ROOM() {
  Upcall<LoginBonusReceipt>::Wire<LastLoginBonus>();
  Upcall<LoginBonusShows>::Wire<MissionShows>();
}

}  // namespace
