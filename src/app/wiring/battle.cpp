// The battle scene, and the battle's stored snapshot, which the title's check settles before the home.
#include "account/title/restart_resolver.h"
#include "app/start_up/data_initialize_resolver.h"
#include "app/wiring.h"
#include "battle/flow/endings/endings.h"
#include "battle/flow/scene_battle.h"
#include "battle/rules/snapshot/restart_args.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"

namespace {

// Reduces the stored battle to a few plain facts, so that whoever asks through BattleSnapshot need
// not know the battle's own restart arguments.
class StoredBattle final : public BattleSnapshot {
  Facts GetRestart() override {
    const std::optional<battle::SceneBattleRestartArgs> stored = battle::GetRestart();
    // With nothing stored the caller gets default Facts, not an error.
    if (!stored) return {};
    // An opponent decides first, so pvp and training are never both true: with an opponent and
    // trainingTurn 5 only pvp is set, without one only training, and with no opponent and
    // trainingTurn 0 neither.
    return {.hashId = stored->getHash(),
            .pvp = stored->battleArgs.oppUser != nullptr,
            .training = stored->battleArgs.oppUser == nullptr && stored->battleArgs.trainingTurn > 0};
  }
  bool IsRestart() override { return battle::IsRestart(); }
  void DeleteRestart() override { battle::DeleteRestart(); }
};

// Lets the battle reload the master data through an upcall, without depending on start-up.
class StartUpReload final : public battle::BattleDataReload {
  Routine InitializeActionDataManagerForDebug() override {
    return DataInitializeResolver::InitializeActionDataManagerForDebug();
  }
};

WIRE_ROOM() {
  SceneTable::Current().Add<battle::SceneBattle, SceneBattleArgs>(SceneName::SceneBattle);
  Upcall<BattleSnapshot>::Wire<StoredBattle>();
  Upcall<battle::BattleDataReload>::Wire<StartUpReload>();
}

}  // namespace
