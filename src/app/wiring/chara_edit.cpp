// The character scene.
#include "app/wiring.h"
#include "chara/edit/scene_chara_edit.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_chara_edit_args.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit); }

}  // namespace
