// The PelkaBoard, which the character scene opens.
#include "app/wiring.h"
#include "chara/board/scene_pelka_board.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<ScenePelkaBoard>(SceneName::ScenePelkaBoard); }

}  // namespace
