// The other menu and the screens behind it.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_profile_args.h"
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
}

}  // namespace
