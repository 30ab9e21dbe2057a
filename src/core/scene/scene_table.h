// SceneTable: the class behind each scene name, filled by app/. A scene that is not in it counts as closed.
#pragma once

#include <map>

#include "core/scene/base_scene.h"
#include "engine/base/callback.h"
#include "engine/scene/world.h"

class SceneTable {
 public:
  using Factory = Callback<Shared<BaseScene>()>;

  static SceneTable& Current() { return World::System<SceneTable>(); }

  template <class Scene>
  void Add(SceneName name) {
    Add(name, []() -> Shared<BaseScene> { return MakeShared<Scene>(); });
  }
  void Add(SceneName name, Factory factory) { factories_[name] = std::move(factory); }

  bool Has(SceneName name) const { return factories_.contains(name); }
  Shared<BaseScene> Create(SceneName name) const { return factories_.at(name)(); }

 private:
  std::map<SceneName, Factory> factories_;
};
