/*
 * Runs one showing of the login bonuses: campaign sheets first and only if the check grants some,
 * then the week's sheet, with one shared skip state.
 */
#include "mission/login_bonus/sel_login_bonus.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/scene/world.h"
#include "mission/login_bonus/login_bonus_rules.h"

SelLoginBonus& SelLoginBonus::Current() { return World::System<SelLoginBonus>(); }

Routine SelLoginBonus::ExeLoginBonus(Ref<Node> parentTr) {
  SelLoginBonus& state = Current();
  state.rcvDate = TimeManager::Now();
  // The state outlives a run, so an earlier skip must be cleared here.
  state.allSkip = false;
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  if (!check) co_return;
  if (!login_bonus::ReceivedCampaigns(*check, DataManager::DmHome().GetMstLoginBonusPresetList()).empty())
    co_await ExeLoginBonusCampaign(parentTr, check);
  co_await ExeLoginBonusNormal(parentTr, check);
}
