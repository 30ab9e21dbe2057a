// The title's check learns from the stored battle which kind of battle it resumes: an opponent's battle asks the
// server for the opponent, a training battle, one with no opponent, for the training.
#include <gmock/gmock.h>

#include "account/title/restart_resolver.h"
#include "app/wiring.h"
#include "battle/rules/snapshot/restart_args.h"
#include "core/upcall.h"
#include "data/scene_args/scene_battle_args.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

struct StoredCase {
  const char* name;
  bool opponent;
  int trainingTurn;
  bool pvp;
  bool training;
};

class StoredBattleTest : public WorldTest, public testing::WithParamInterface<StoredCase> {
 protected:
  void SetUp() override { WireRooms(); }
};

TEST_P(StoredBattleTest, TellsTheTitleWhatToAskTheServer) {
  const StoredCase& c = GetParam();
  SceneBattleArgs args;
  args.hash_id = 4242;
  if (c.opponent) args.oppUser = MakeShared<SceneBattleArgs::OppUser>();
  args.trainingTurn = c.trainingTurn;
  battle::SetRestart(args);
  const BattleSnapshot::Facts facts = Upcall<BattleSnapshot>::Get().GetRestart();
  EXPECT_EQ(facts.hashId, 4242);
  EXPECT_EQ(facts.pvp, c.pvp);
  EXPECT_EQ(facts.training, c.training);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredBattleTest,
                         testing::Values(StoredCase{"Quest", false, 0, false, false},
                                         StoredCase{"Opponent", true, 0, true, false},
                                         StoredCase{"Training", false, 3, false, true},
                                         StoredCase{"OpponentWithATrainingTurn", true, 3, true, false}),
                         [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

}  // namespace
