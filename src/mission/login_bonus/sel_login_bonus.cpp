#include "mission/login_bonus/sel_login_bonus.h"

#include "core/time/time_manager.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"

SelLoginBonus& SelLoginBonus::Current() { return World::System<SelLoginBonus>(); }

Routine SelLoginBonus::ExeLoginBonus(Ref<Node> /*parentTr*/) {
  Current().rcvDate = TimeManager::Now();
  Unbuilt("SelLoginBonus");
  co_return;
}
