// The other menu and the screens behind it, and the follow screen with the follow routine's windows.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_profile_args.h"
#include "social/follow/follow_apply_window.h"
#include "social/follow/scene_friend.h"
#include "social/item_view/scene_item_view.h"
#include "social/options/scene_option.h"
#include "social/other_menu/scene_other_menu_top.h"
#include "social/profile/scene_profile.h"

namespace {

WIRE_ROOM() {
  SceneTable& scenes = SceneTable::Current();
  scenes.Add<SceneOtherMenuTop>(SceneName::SceneOtherMenuTop);
  scenes.Add<SceneOption>(SceneName::SceneOption);
  scenes.Add<SceneItemView>(SceneName::SceneItemView);
  scenes.Add<SceneProfile, SceneProfileArgs>(SceneName::SceneProfile);
  scenes.Add<SceneFriend>(SceneName::SceneFriend);
  Upcall<DataManagerHelper::Screens>::Wire<FollowApplyWindow>();
}

}  // namespace
