// The scenes of the weekday dojo.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_training_args.h"
#include "pvp/training/scene_training.h"

namespace {

WIRE_ROOM() { SceneTable::Current().Add<SceneTraining, SceneTrainingArgs>(SceneName::SceneTraining); }

}  // namespace
