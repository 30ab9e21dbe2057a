#include "treehouse/scene/tree_house_stay.h"

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/preferences.h"
#include "net/protocol/tree_house.h"
#include "tests/support/ui/shell_test.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/windows/social/received_stamps_window.h"

namespace {

using treehouse::TreeHouseStay;

class StayMarker : public ShellTest {
 protected:
  StayMarker() { DataManager::DmUserInfo().friendId = kFriendId; }

  // An entry up to the room's first frame.
  void Enter() {
    server.AlwaysAnswer<MasterRoomGetDataCmd>();
    stay.OnEnableScene();
    ASSERT_TRUE(RunUntil([this] { return entry.OnEnableSceneWait(); }));
    stay.OnStartControl();
  }

  static constexpr int kFriendId = 412345678;
  platform::Preferences& prefs = platform::Preferences::Current();
  treehouse::TreeHouseState state;
  treehouse::TreeHouseScreens screens{state};
  treehouse::ReceivedStampsWindow stamps{state, screens};
  TreeHouseStay stay{state, stamps};
  // The stay as the entry walks it, preparation and flows included.
  ScenePartList entry{&stay};
};

TEST_F(StayMarker, AStayHoldsThePlayersIdUntilANormalLeave) {
  prefs.DeleteKey(TreeHouseStay::treeHouseKey);
  Enter();
  EXPECT_FALSE(stay.MarkStay());
  EXPECT_EQ(prefs.GetInt(TreeHouseStay::treeHouseKey), kFriendId);
  // The first visit's pages wait in the stay's flows.
  EXPECT_FALSE(state.IsIdle());
  entry.EndRoutines();
  ASSERT_TRUE(stay.OnDisableSceneWait());
  EXPECT_FALSE(prefs.HasKey(TreeHouseStay::treeHouseKey));
  Enter();
  EXPECT_FALSE(stay.MarkStay());
}

TEST_F(StayMarker, AStayThatEndedWithoutItsLeaveIsToldAtTheNextEntry) {
  prefs.SetInt(TreeHouseStay::treeHouseKey, kFriendId);
  EXPECT_TRUE(stay.MarkStay());
  // Another account's marker on this device is no unclean end of this player's stay.
  prefs.SetInt(TreeHouseStay::treeHouseKey, kFriendId + 1);
  EXPECT_FALSE(stay.MarkStay());
  EXPECT_EQ(prefs.GetInt(TreeHouseStay::treeHouseKey), kFriendId);
}

}  // namespace
