// The story archive.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_story_view_args.h"
#include "story/archive/scene_story_view.h"

namespace {

// Callers that open the archive with arguments have to pass them as SceneStoryViewArgs.
WIRE_ROOM() { SceneTable::Current().Add<SceneStoryView, SceneStoryViewArgs>(SceneName::SceneStoryView); }

}  // namespace
