/*
 * Builds, moves and destroys nodes, and keeps their components in step with the tree. Link and
 * Unlink hold a node's parent pointer and its place among the siblings in agreement;
 * RefreshActivity then spreads the active state downwards and lets the affected components settle.
 * Destruction has two stages: Destroy dooms the subtree and queues it with the world, while
 * DestroyNow tears the components down, cuts the node off and puts it on the world's dead list.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/collections.h"
#include "engine/scene/world.h"

Node& Node::Create(std::string name, Ref<Node> parent) {
  Node& node = *new Node(std::move(name));
  // Linking comes before RefreshActivity, which derives the active state from the parent or from
  // being a world root.
  node.Link(parent.Get());
  if (parent) node.layer_ = parent->layer_;
  node.RefreshActivity();
  return node;
}

Node& Node::CreatePanel(std::string name, Ref<Node> parent) {
  Node& node = Create(std::move(name), std::move(parent));
  node.AddRect().Stretch();
  return node;
}

// It is never linked, so it is no world root and SpreadActivity leaves it inactive. The deleter
// frees the whole subtree, not just this node.
Shared<Node> Node::CreatePrototype(std::string name) { return std::shared_ptr<Node>(new Node(std::move(name)), &Free); }

void Node::Free(Node* node) {
  node->Expire();
  for (Node* child : node->children_) Free(child);
  delete node;
}

void Node::Destroy() {
  if (doomed_) return;
  // The whole subtree is marked before any component halts, so code that runs during a halt
  // already sees all of it as doomed.
  Walk([](Node& node) { node.doomed_ = true; });
  World::Current().doomedNodes_.emplace_back(this);
  // Gathered first, since a routine that stops may change the tree through its guards.
  std::vector<Ref<Component>> components;
  Walk([&](Node& node) {
    for (const auto& component : node.components_) components.emplace_back(component.get());
  });
  for (const Ref<Component>& component : components) {
    if (component) component->Halt();
  }
}

void Node::DestroyNow() {
  if (dying_) return;

  // A hook may add to the subtree or take from it, so this goes on until it meets nothing new.
  for (bool foundMore = true; foundMore;) {
    // Each pass collects only components not yet torn down, and the loop ends at the first pass
    // that finds none. A component that a hook adds in the first pass is thus torn down in the
    // second.
    std::vector<Component*> components;
    Walk([&](Node& node) {
      node.dying_ = true;
      for (const auto& component : node.components_) {
        if (!component->tornDown_) components.push_back(component.get());
      }
    });
    foundMore = !components.empty();
    for (Component* component : components) component->TearDown();
  }

  // An ancestor that one of the hooks destroyed has taken this subtree along.
  if (!Life().Alive()) return;
  Walk([](Node& node) {
    node.doomed_ = true;
    node.activeInHierarchy_ = false;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
  });
  Unlink();
  // The memory is not released here, so references held by callers further up the stack stay valid
  // for now.
  World::Current().deadNodes_.push_back(this);
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Flags change first and hooks run second, so a hook finds the whole subtree's active state
  // already up to date.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Settle();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : isWorldRoot_);
  // Below this node activity depends on nothing else above it, so an unchanged flag means that the
  // subtree needs no visit.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->SpreadActivity(affected);
}

void Node::SetLayerRecursively(int layer) {
  Walk([layer](Node& node) { node.layer_ = layer; });
}

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (parent.Get() == parent_ || dying_) return;
  if (parent && parent->IsWithin(*this)) Fail("{} cannot become a child of {}", Path(), parent->Path());
  if (!parent_ && !isWorldRoot_) Fail("the prototype {} cannot be moved", name_);

  // World placement is read before Unlink, because it is derived through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const std::optional<Vec2> size = rect_ ? std::optional(rect_->Size()) : std::nullopt;
  Unlink();
  Link(parent.Get());
  // A doomed node that is moved out of its doomed ancestor must not be forgotten.
  if (doomed_) World::Current().doomedNodes_.emplace_back(this);
  MarkMoved();
  if (rect_) rect_->Refresh();
  if (keep == Keep::kWorld) {
    if (size) rect_->SetSize(*size);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 outer = parent_ ? parent_->WorldScale() : Vec3(1);
    // Where the parent's world scale is 0, the division has no usable result and that axis keeps
    // its local scale. Otherwise a world scale of 6 under a parent of 2 becomes a local 3.
    SetLocalScale(glm::mix(scale / outer, scale_, glm::equal(outer, Vec3(0))));
  }
  // This precedes RefreshActivity, so it reaches components that were already running before the
  // move; those that the move switches on are not running yet.
  NotifyAncestryChanged();
  RefreshActivity();
}

std::vector<Node*>& Node::Siblings() const { return parent_ ? parent_->children_ : World::Current().roots_; }

void Node::Link(Node* parent) {
  parent_ = parent;
  isWorldRoot_ = parent == nullptr;
  Siblings().push_back(this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void Node::Unlink() {
  RemoveFirst(Siblings(), this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
  parent_ = nullptr;
  isWorldRoot_ = false;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (Node* child : children_) {
    if (!child->doomed_) children.emplace_back(child);
  }
  return children;
}

int Node::SiblingIndex() const { return IndexOf(Siblings(), this); }

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  // With three siblings, 10 becomes 2 and -1 becomes 0.
  index = std::clamp(index, 0, std::max(Count(siblings) - 1, 0));
  if (index == SiblingIndex() || !RemoveFirst(siblings, this)) return;
  // The index counts in the list without this node: moving A to 2 in A, B, C leaves B, C and
  // inserts A behind them.
  siblings.insert(siblings.begin() + index, this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

Component& Node::Add(const ComponentType& type) {
  if (!Life().Alive()) Fail("{} is destroyed and takes no component", name_);
  Component& component = Attach(type);
  // Settling may call hooks, so it waits until Attach has set the node and the type.
  component.Settle();
  return component;
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  component.node_ = this;
  component.type_ = &type;
  return component;
}

void Node::Detach(Component& component) {
  const auto held = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  // Ownership passes to the world's dead list, so the component outlives this call and the erase
  // drops only an empty pointer.
  World::Current().deadComponents_.push_back(std::move(*held));
  components_.erase(held);
}

void Node::Notify(void (Component::*hook)()) const {
  for (const auto& component : components_) {
    if (component->running_) (*component.*hook)();
  }
}

void Node::NotifyAncestryChanged() const {
  // An inactive node has no active descendants, so the walk can stop here.
  if (!activeInHierarchy_) return;
  Notify(&Component::OnAncestryChanged);
  for (const Node* child : children_) child->NotifyAncestryChanged();
}
