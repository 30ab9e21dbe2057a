// The quest hub.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_quest_args.h"
#include "quest/hub/scene_quest.h"

namespace {

// The entry pairs SceneQuest with SceneQuestArgs, the type that carries its opening arguments.
WIRE_ROOM() { SceneTable::Current().Add<SceneQuest, SceneQuestArgs>(SceneName::SceneQuest); }

}  // namespace
