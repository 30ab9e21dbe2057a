/*
 * Takes one data root from unbuilt tables through a login, a rebuild of the tables and a full
 * reset, where each stage checks what the one before has left.
 */
#include "data/item/data_manager_item.h"
#include "data/mst/mst_item.h"
#include "data/user/data_manager_user_info.h"
#include "net/protocol/account.h"
#include "tests/support/data/data_test.h"
#include "tests/support/engine/base/steps_routines.h"

namespace {

using DataRootTest = DataTest;

TEST_F(DataRootTest, TablesAndPlayerDataLastFromTheLoginToTheNextInitialize) {
  static constexpr int kAcorn = 14001;
  const auto acorns = [] { return DataManager::DmItem().GetUserItemMap().at(kAcorn).num; };
  AddRows<MstItemCommon>({{.id = kAcorn, .stackMax = 99}});
  EXPECT_FALSE(DataManager::IsFinishCreateByMst());
  BuildTables();
  EXPECT_TRUE(DataManager::IsFinishCreateByMst());

  DataManager::UpdateUserAssetByLogin(
      {.assets = {Share(Protocol::PlayerInfo{.player_name = "旅人"})}, .items = {{kAcorn, 3}}});
  EXPECT_TRUE(root.IsSetupData);
  EXPECT_EQ(acorns(), 3);
  // The list carries new counts, not gains: 3 held and 5 sent leave 5.
  DataManager::UpdateUserAssetByAssets({.update_item_list = {{{kAcorn, 5}}}});
  EXPECT_EQ(acorns(), 5);

  // The rebuild is a routine that has to be stepped until it ends. It empties the item map but
  // keeps the user's name, which Initialize() then clears.
  Routine rebuild = root.ReInitializeMstData();
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(rebuild); }));
  EXPECT_TRUE(DataManager::IsFinishCreateByMst());
  EXPECT_TRUE(DataManager::DmItem().GetUserItemMap().empty());
  EXPECT_EQ(DataManager::DmUserInfo().userName, "旅人");

  root.Initialize();
  EXPECT_FALSE(root.IsSetupData || DataManager::IsFinishCreateByMst());
  EXPECT_EQ(DataManager::DmUserInfo().userName, "");
}

}  // namespace
