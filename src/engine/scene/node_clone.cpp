/*
 * Copies a subtree as unlinked nodes, then either links the copy into the tree or hands it out as
 * a prototype. Copy records each source object with its twin and collects the copied fields that
 * hold references; RemapRefs afterwards points these at the twins. Activity is refreshed last, so
 * hooks meet finished references.
 */
#include <algorithm>

#include "engine/scene/node.h"

// Copies a subtree in two passes, since a field may refer to a node that is copied after it.
class Node::Cloner {
 public:
  Node& Copy(const Node& source) {
    Node& copy = *new Node(source.name_);
    twins_.emplace_back(&source, &copy);
    copy.templateName_ = source.templateName_;
    copy.position_ = source.position_;
    copy.rotation_ = source.rotation_;
    copy.scale_ = source.scale_;
    copy.layer_ = source.layer_;
    copy.active_ = source.active_;
    if (source.rect_) copy.rect_.emplace(RectTransform(copy, source.rect_->layout_)).bounds_ = source.rect_->bounds_;

    copy.components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
      if (component->doomed_) continue;
      // Attach, unlike Add, does not settle the component, so no hook runs before its fields are
      // filled.
      Component& twin = copy.Attach(*component->type_);
      twins_.emplace_back(component.get(), &twin);
      twin.enabled_ = component->enabled_;
      const Value fields = twin.FieldValues();
      fields.CopyFrom(component->FieldValues());
      NoteRefs(fields);
    }

    copy.children_.reserve(source.children_.size());
    for (const Node* child : source.children_) {
      // A doomed source has doomed its whole subtree, so its children are copied all the same;
      // skipping them would leave the copy bare.
      if (!child->doomed_ || source.doomed_) copy.children_.emplace_back(&Copy(*child))->parent_ = &copy;
    }
    return copy;
  }

  void RemapRefs() {
    if (refs_.empty()) return;
    // Sorting by source address allows the binary search below, and must wait until Copy has added
    // the last pair.
    std::ranges::sort(twins_);
    for (const Value ref : refs_) {
      const SceneObject* target = ref.GetRef();
      const auto twin = std::ranges::lower_bound(twins_, target, {}, &Twins::first);
      // A reference to something outside the subtree has no twin and keeps its target.
      if (twin != twins_.end() && twin->first == target) ref.SetRef(twin->second);
    }
  }

 private:
  using Twins = std::pair<const SceneObject*, SceneObject*>;

  void NoteRefs(Value value) {
    switch (value.GetKind()) {
      case Value::Kind::kRef:
        if (value.GetRef()) refs_.push_back(value);
        break;
      case Value::Kind::kRecord:
        for (const FieldInfo& field : value.Fields()) NoteRefs(value.Field(field));
        break;
      case Value::Kind::kList:
      case Value::Kind::kOptional:
        for (std::size_t i = 0, count = value.Size(); i < count; ++i) NoteRefs(value.Element(i));
        break;
      case Value::Kind::kMap:
        // Only a map's values are searched for references, not its keys.
        value.ForEachEntry([this](Value, Value entry) { NoteRefs(entry); });
        break;
      default:
        break;
    }
  }

  std::vector<Twins> twins_;
  std::vector<Value> refs_;
};

Node& Node::Clone(Ref<Node> parent) const {
  Cloner cloner;
  Node& copy = cloner.Copy(*this);
  cloner.RemapRefs();
  copy.name_ += "(Clone)";
  copy.Link(parent.Get());
  if (copy.rect_) copy.rect_->Refresh();
  copy.RefreshActivity();
  return copy;
}

Shared<Node> Node::CloneAsPrototype() const {
  Cloner cloner;
  // The pointer takes the copy before the remapping, so Free releases the subtree even if that
  // throws.
  const std::shared_ptr<Node> copy(&cloner.Copy(*this), &Free);
  cloner.RemapRefs();
  return copy;
}
