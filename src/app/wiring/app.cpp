// The scenes that start the application, and the plug-ins of a desktop.
#include "app/scenes/scene_boot.h"
#include "app/scenes/scene_data_initialize.h"
#include "app/start_up/data_initialize_resolver.h"
#include "app/wiring.h"
#include "core/native/native_classes.h"
#include "core/scene/scene_table.h"

namespace {

WIRE_ROOM() {
  NativeClasses::DefineForDesktop();
  SceneTable& scenes = SceneTable::Current();
  scenes.Add<SceneBoot>(SceneName::SceneBoot);
  scenes.Add(SceneName::SceneDataInitialize,
             [] { return MakeShared<SceneDataInitialize>(&DataInitializeResolver::InitializeActionBeforeTitle); });
}

}  // namespace
