// OwnedNode: a node that a character has made for itself, and that is destroyed with this holder.
#pragma once

#include "engine/scene/node.h"

class OwnedNode : public Ref<Node> {
 public:
  OwnedNode() = default;
  OwnedNode(const OwnedNode&) = delete;
  OwnedNode& operator=(const OwnedNode&) = delete;
  ~OwnedNode() { Reset(); }

  void Reset(Ref<Node> node = nullptr) {
    if (*this) Get()->Destroy();
    Ref<Node>::operator=(std::move(node));
  }
};

// Spares the walk when the top node is there already. Does nothing without a node.
inline void PutOnLayer(const Ref<Node>& node, int layer) {
  if (node && node->Layer() != layer) node->SetLayerRecursively(layer);
}
