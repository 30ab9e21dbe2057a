// Component: a behaviour or a piece of data attached to a node, and the hooks through which the frame loop drives it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/record.h"
#include "engine/base/ref.h"
#include "engine/base/routine_host.h"
#include "engine/base/value.h"

class Component;
class Node;

// The hooks that run in every frame, in their order.
enum class Tick : std::uint8_t { kUpdate, kAnimate, kLateUpdate };
inline constexpr int kTickCount = 3;

// What the engine knows of one component class.
struct ComponentType {
  template <class T>
  static const ComponentType& Of();

  // The types that templates may name; see REGISTER_COMPONENT.
  static const ComponentType* Find(std::string_view name);
  static bool Register(std::string_view name, const ComponentType& type);

  std::unique_ptr<Component> (*create)();
  Value (*fields)(Component& component);
  std::array<bool, kTickCount> ticks;
};

// Lets templates name a component. Write it in the component's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                             \
  [[maybe_unused]] static const bool k##Class##IsRegistered = \
      ComponentType::Register(#Class, ComponentType::Of<Class>())

// A component is made by Node::Add and has a default constructor. What it lists with FIELDS is set by templates, copied
// by clones and reached by animation. What a hook throws is reported with the node's path, and the frame goes on.
class Component : public SceneObject {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  const ComponentType& Type() const { return *type_; }
  Value FieldValues() { return type_->fields(*this); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  // Destroys it after this frame's updates; until then it is doomed, look-ups skip it, and neither its hooks of the
  // frame nor its routines run any more.
  void Destroy();
  void DestroyNow();
  bool IsDoomed() const { return doomed_; }

  // Runs the first step at once, and one after the updates of each later frame until the node is hidden. On a hidden
  // node it starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine that `slot` names, when it still runs, and starts this one in its place. A flow that a screen
  // keeps one of at a time (a sale, a sequence of windows) is held so: `StartRoutine(sale_, Sell(item));`.
  void StartRoutine(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();
  // A routine that the frame loop steps right before this component's Update, in each frame in which the component
  // runs: it rests while the component does not (its node hidden, or it disabled) and goes on when it runs again, and
  // the Update reads in the same frame what its step has done (a model's load, a production's). Start... runs the first
  // step at once, as every owner does; Set... leaves it to the component's next Update. Only a component with an Update
  // of its own has that point. It ends when it is replaced, with `slot.Stop()`, or when the component is destroyed.
  void StartBeforeUpdate(RoutineHandle& slot, Routine routine);
  void SetBeforeUpdate(RoutineHandle& slot, Routine routine);

  // Inside the attach call, or at the node's first activation; also when disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void Update() {}
  // After the routines and before the late updates: where clips are sampled.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only when OnCreate has run. The node and its other components are still there.
  virtual void OnDestroy() {}
  // The application went to the background, or came back.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Animation has written fields through the field list.
  virtual void OnFieldsChanged() {}
  // For engine components that cache what they derive from the tree; called while running. They note the change and
  // leave the tree alone.
  virtual void OnRectChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnChildResized() {}
  virtual void OnAncestryChanged() {}

  // "Path/Of/Node (Class)", for messages.
  std::string Describe() const;

  // Lets a walk that meets every component in every frame tell its own kinds without a dynamic cast; 0 for the rest.
  std::uint8_t Role() const { return role_; }

 protected:
  explicit Component(std::uint8_t role) : role_(role) {}

 private:
  friend class Node;
  friend class World;

  // Calls the hooks that lead from the present state to the one that the flags ask for.
  void Settle();
  // Leaves the frame's ticks and stops the routines, once it or its node is doomed.
  void Halt();
  bool IsHalted() const;
  void TearDown();
  template <class Hook>
  void Run(Hook hook);
  // The frame's update: the routines that go before the Update, then the Update.
  void TickUpdate();
  RoutineList& BeforeUpdate();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::unique_ptr<RoutineHost> routines_;
  std::unique_ptr<RoutineList> beforeUpdate_;
  std::array<int, kTickCount> tickSlots_ = {-1, -1, -1};
  std::uint8_t role_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool tornDown_ = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
  using Inherited = void (Component::*)();
  static constexpr ValueType fields = detail::RecordType<T>();
  static constexpr ComponentType type{
      .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      .fields = [](Component& component) { return Value(static_cast<T*>(&component), fields); },
      .ticks = {!requires {requires std::same_as<decltype(&T::Update), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::Animate), Inherited>; },
    !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
}
}
;
return type;
}
