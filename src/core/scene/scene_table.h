// SceneTable: the class behind each scene name, and the kind of arguments it takes, filled by app/. A scene that is not
// in it counts as closed.
#pragma once

#include <map>

#include "core/scene/base_scene.h"
#include "core/scene/scene_args.h"
#include "engine/base/callback.h"
#include "engine/scene/world.h"

class SceneTable {
 public:
  using Factory = Callback<Shared<BaseScene>()>;

  static SceneTable& Current() { return World::System<SceneTable>(); }

  // `Args` is the kind of record that the scene takes; NoSceneArgs for a scene that takes none.
  template <class Scene, class Args = NoSceneArgs>
  void Add(SceneName name) {
    Add<Args>(name, []() -> Shared<BaseScene> { return MakeShared<Scene>(); });
  }
  // For a scene that is made with more than its default constructor.
  template <class Args = NoSceneArgs>
  void Add(SceneName name, Factory factory) {
    entries_[name] = {std::move(factory),
                      [](const SceneRequest& request) -> Shared<SceneArgs> { return SceneArgsOf<Args>(request); }};
  }

  bool Has(SceneName name) const { return entries_.contains(name); }
  Shared<BaseScene> Create(SceneName name) const { return entries_.at(name).factory(); }
  // What the requested scene is handed in OnEnableScene: the request's record when it is of the scene's kind.
  Shared<SceneArgs> ArgsFor(const SceneRequest& request) const { return entries_.at(request.name).args(request); }

 private:
  struct Entry {
    Factory factory;
    Shared<SceneArgs> (*args)(const SceneRequest&) = nullptr;
  };

  std::map<SceneName, Entry> entries_;
};
