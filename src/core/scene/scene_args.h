// How a scene is handed its argument record: one of the kind that it takes, or none.
#pragma once

#include <typeinfo>

#include "core/scene/scene_name.h"

// The argument kind of a scene that takes none.
struct NoSceneArgs final : SceneArgs {};

// Logs a record of another kind than the scene takes, with the names of both kinds.
void LogSceneArgsOfAnotherKind(SceneName scene, const std::type_info& taken, const SceneArgs& given);

// The request's record when it is of kind Args; none otherwise. A record of another kind counts as none, as a scene has
// always treated it, but it is logged, so that a caller's mistake is seen; unless the request says that it hands such a
// record on on purpose (SceneRequest::HandingOnArgsOfAnotherKind).
template <class Args>
Shared<Args> SceneArgsOf(const SceneRequest& request) {
  if (!request.args) return nullptr;
  if (Shared<Args> own = request.args.As<Args>()) return own;
  if (!request.argsOfAnotherKind) LogSceneArgsOfAnotherKind(request.name, typeid(Args), *request.args);
  return nullptr;
}
