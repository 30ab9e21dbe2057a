// Keeper: makes its node findable by name. Cache<T>: remembers the components below a node.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace HX::Framework::Common {

// A second node of the same name is refused.
class Keeper final : public Component {
 public:
  static Ref<Node> GetInstance(const std::string& name);

  void OnCreate() override;
};

template <class T>
class Cache final : public Component {
 public:
  // Those of inactive nodes too, as they were at the first call.
  static const std::vector<Ref<T>>& GetComponentsInChildren(Node& node) {
    Cache& cache = node.GetOrAdd<Cache>();
    cache.OnCreate();  // On a hidden node the engine has not called it yet.
    return *cache.components_;
  }

  void OnCreate() override {
    if (!components_) components_ = GetNode().template GetAllInChildren<T>(Search::kAll);
    SetEnabled(false);
  }

 private:
  std::optional<std::vector<Ref<T>>> components_;
};

}  // namespace HX::Framework::Common
