/*
 * Logs a refused argument record under its dynamic kind, which typeid can tell because SceneArgs
 * has a virtual destructor.
 */
#include "core/scene/scene_args.h"

#include "engine/base/diagnostics.h"
#include "engine/base/error.h"

void LogSceneArgsOfAnotherKind(SceneName scene, const std::type_info& taken, const SceneArgs& given) {
  const bool takesNone = taken == typeid(NoSceneArgs);
  LogLine(fmt::format("{} takes {}, and is handed {}, which counts as none", scene,
                      takesNone ? "no arguments" : TypeName(taken), TypeName(typeid(given))));
}
