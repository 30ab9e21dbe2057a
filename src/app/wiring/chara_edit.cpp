// The character scene and the dress-up mirror, which the home's closet and the detail window open.
#include "app/wiring.h"
#include "chara/edit/scene_chara_edit.h"
#include "chara/window/dress_up_window_ctrl.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_chara_edit_args.h"

namespace {

WIRE_ROOM() {
  SceneTable::Current().Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
  Upcall<DressUpMirror>::Wire<DressUpMirrorWindows>();
}

}  // namespace
