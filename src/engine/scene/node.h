// Node: one object of the scene, with a name, a place, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node_path.h"
#include "engine/scene/rect_transform.h"

enum class Keep : std::uint8_t { kLocal, kWorld };
enum class Search : std::uint8_t { kActive, kAll };

// A node belongs to its parent, or to the world. Hold it through a Ref; a plain reference stays usable until the end of
// the frame, even when the node is destroyed in between.
class Node final : public SceneObject {
 public:
  static Node& Create(std::string name, Ref<Node> parent = nullptr);
  // A node whose rectangle covers its parent.
  static Node& CreatePanel(std::string name, Ref<Node> parent = nullptr);
  // A root that belongs to the caller and never becomes active, so no hook runs in it: the body of a template.
  static Shared<Node> CreatePrototype(std::string name);

  // A copy of this subtree, named "<name>(Clone)", with the same local placement. Listed fields are copied, and those
  // that refer into the subtree refer into the copy. Its hooks run once all of it exists.
  Node& Clone(Ref<Node> parent = nullptr) const;
  // Such a copy as a prototype of its own.
  Shared<Node> CloneAsPrototype() const;

  // Destroys the subtree after this frame's updates; until then it is doomed, look-ups skip it, and its components
  // neither tick nor step routines.
  void Destroy();
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down to this node, joined by slashes.
  std::string Path() const;
  // Names the template that this node is the root of, for messages; clones inherit it.
  void SetTemplateName(std::string name) { templateName_ = Share(std::move(name)); }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  // The tree. Indices and counts include doomed children.

  Ref<Node> Parent() const { return parent_; }
  Node& Root();
  // Becomes the last child of `parent`, or a root. Throws for a parent inside this subtree.
  void SetParent(Ref<Node> parent, Keep keep = Keep::kLocal);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A snapshot without the doomed, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  // This node and everything below it, in hierarchy order.
  std::vector<Ref<Node>> Subtree(Search search = Search::kAll);
  int SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // The tree as it is stored, for the engine's walks, which must not change it.
  Node* RawParent() const { return parent_; }
  std::span<Node* const> RawChildren() const { return children_; }
  std::span<const std::unique_ptr<Component>> RawComponents() const { return components_; }

  // Paths such as "Base/List/Row", which only views and the engine make (node_path.h). They find inactive nodes, try
  // every sibling of the same name, and may have a leading or trailing slash. Find may find nothing; At throws, naming
  // the template and the path.

  Ref<Node> Find(NodePath path);
  Node& At(NodePath path);
  template <class T>
  Ref<T> Find(NodePath path) {
    const Ref<Node> node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  T& At(NodePath path) {
    return At(path).Require<T>();
  }
  // The first node whose name is the path's at any depth, in hierarchy order.
  Ref<Node> FindDescendant(NodePath name);
  // Throws "no <what> in <path> (template <name>)", as At does for a node.
  [[noreturn]] void FailMissing(const std::string& what) const;

  // Components. A search starts at this node, active or not, and goes in hierarchy order.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentType::Of<T>()));
  }
  Component& Add(const ComponentType& type);
  template <class T>
  T& GetOrAdd() {
    T* found = Peek<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    return Peek<T>();
  }
  template <class T>
  T& Require() const {
    T* found = Peek<T>();
    if (!found) FailMissing("component " + TypeName(typeid(T)));
    return *found;
  }
  // As Get, for a moment's use; T may be any interface that a component has.
  template <class T>
  T* Peek() const {
    return static_cast<T*>(First(&CastTo<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return RefsTo<T>(Collect(&CastTo<T>, Reach::kSelf, Search::kAll, kEvery));
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::kActive) const {
    return FirstOf<T>(Collect(&CastTo<T>, Reach::kDown, search, 1));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::kActive) const {
    return RefsTo<T>(Collect(&CastTo<T>, Reach::kDown, search, kEvery));
  }
  template <class T>
  Ref<T> GetInParents(Search search = Search::kActive) const {
    return FirstOf<T>(Collect(&CastTo<T>, Reach::kUp, search, 1));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInParents(Search search = Search::kActive) const {
    return RefsTo<T>(Collect(&CastTo<T>, Reach::kUp, search, kEvery));
  }

  // Placement. World values are right at once after any change, for inactive nodes too.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a rotated node has an unevenly scaled ancestor.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const {
    if (moved_) ComputeWorldMatrix();
    return world_;
  }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  bool HasRect() const { return rect_.has_value(); }
  // Throws for a node without one.
  RectTransform& GetRect();
  const RectTransform& GetRect() const { return const_cast<Node*>(this)->GetRect(); }
  // Gives the node a rectangle, at the place where it is, unless it has one.
  RectTransform& AddRect();

 private:
  friend class Component;
  friend class RectTransform;
  friend class World;
  class Cloner;

  enum class Reach : std::uint8_t { kSelf, kDown, kUp };
  using Cast = void* (*)(Component*);
  static constexpr std::size_t kEvery = std::numeric_limits<std::size_t>::max();

  explicit Node(std::string name) : name_(std::move(name)) {}

  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static Ref<T> FirstOf(const std::vector<void*>& found) {
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  static std::vector<Ref<T>> RefsTo(const std::vector<void*>& found) {
    std::vector<Ref<T>> refs;
    for (void* component : found) refs.emplace_back(static_cast<T*>(component));
    return refs;
  }
  void* First(Cast cast) const;
  std::vector<void*> Collect(Cast cast, Reach reach, Search search, std::size_t most) const;
  void CollectInto(std::vector<void*>& found, Cast cast, Reach reach, Search search, std::size_t most) const;
  std::vector<Node*>& Siblings() const;
  void Link(Node* parent);
  void Unlink();
  Component& Attach(const ComponentType& type);
  void Detach(Component& component);
  // Brings the subtree's active flags up to date, then calls the hooks that this asks for.
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Notify(void (Component::*hook)()) const;
  void NotifyAncestryChanged() const;
  // Calls `visit` for this node and everything below it; it must not change the tree.
  template <class Visit>
  void Walk(Visit visit) {
    visit(*this);
    for (Node* child : children_) child->Walk(visit);
  }
  // Frees a subtree that is out of the world, without hooks.
  static void Free(Node* node);

  void MarkMoved();
  void ComputeWorldMatrix() const;

  std::string name_;
  Shared<std::string> templateName_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::optional<RectTransform> rect_;
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 world_;
  int layer_ = 0;
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool isWorldRoot_ = false;
  bool doomed_ = false;
  bool dying_ = false;
};
