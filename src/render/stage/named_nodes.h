// NamedNodes: the nodes of a loaded model or stage by the names that its data gives them: a production's bones, a
// room's camera markers and its characters' waypoints, a tree house's locators. A screen binds its own nodes through
// views, whose paths the offline template test checks; a name that the data chooses is looked up here, in an index
// made once as the model or stage is loaded, so that nothing builds a node path.
//
//   const NamedNodes locators(locator);                      // its children, by name
//   const Ref<Node> limit = locators.Named(name + "_param"); // none when the stage has none
//   for (const Ref<Node>& cam : locators.Lettered("cam_pos_")) ...   // cam_pos_a, cam_pos_b, ...
//   const std::map<int, Ref<Node>> targets = model.Numbered("pos_target_");   // pos_target_1 as 1, ...
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class NamedNodes {
 public:
  enum class Depth { kChildren, kSubtree };

  NamedNodes() = default;
  // The children of `root`, or every node below it; of several of one name, the first in hierarchy order.
  explicit NamedNodes(Node& root, Depth depth = Depth::kChildren);

  // None when there is no node of that name.
  Ref<Node> Named(std::string_view name) const;
  // Throws, naming the model or stage and the name, when there is none.
  Node& Require(std::string_view name) const;
  // The series `prefix` + "a", `prefix` + "b", ... up to "z", until the first letter without a node.
  std::vector<Ref<Node>> Lettered(std::string_view prefix) const;
  // The nodes named `prefix` and a whole number written without a sign or leading zeros, by that number.
  std::map<int, Ref<Node>> Numbered(std::string_view prefix) const;

 private:
  Ref<Node> root_;
  std::map<std::string, Ref<Node>, std::less<>> byName_;
};
