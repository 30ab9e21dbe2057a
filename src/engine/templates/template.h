// Template: an authored tree of nodes, from which instances are cloned.
#pragma once

#include <utility>

#include "engine/base/asset.h"
#include "engine/scene/node.h"

class Template : public Asset {
 public:
  // `root` comes from Node::CreatePrototype.
  explicit Template(Shared<Node> root) : root_(std::move(root)) { root_->SetTemplateName(root_->Name()); }

  // Named "<name>(Clone)"; it outlives the template.
  Node& Instantiate(Ref<Node> parent = nullptr) const { return root_->Clone(std::move(parent)); }
  // The prototype, for reading what is authored on it. No hook ever runs there.
  Node& Root() const { return *root_; }

 private:
  Shared<Node> root_;
};
