// World: the root nodes, the engine's systems, and the order of one frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

// The places in a frame where the engine's systems work. A frame runs: kInput, updates, routines, animation, late
// updates, deferred destruction, kLayout, kDraw, the routines that wait for the end of the frame, kEndOfFrame.
enum class FramePhase : std::uint8_t { kInput, kLayout, kDraw, kEndOfFrame };

// There is one world at a time; the program's main function, or a test, owns it.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys every node, the newest root first, and then the systems.
  ~World();

  static World& Current();
  static bool Exists();

  // Reads the clock and runs one frame. What a hook, routine or listener throws is reported, and the frame goes on.
  void RunFrame();
  Event<>& On(FramePhase phase) { return phases_.at(static_cast<std::size_t>(phase)); }

  // Tells every component that has been created and is shown.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Asks the owner of the loop to call Quit after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  void Quit();

  std::vector<Ref<Node>> Roots() const;
  // A path that starts with the name of a root.
  Ref<Node> Find(NodePath path) const;

  // This world's one T, made on first use; systems outlive the nodes and go in the reverse order of their making.
  template <class T>
  static T& System() {
    static const std::size_t slot = NewSystemSlot();
    World& world = Current();
    if (slot >= world.systemSlots_.size() || !world.systemSlots_[slot]) world.AddSystem(slot, std::make_shared<T>());
    return *static_cast<T*>(world.systemSlots_[slot]);
  }

 private:
  friend class Component;
  friend class Node;

  static std::size_t NewSystemSlot();
  void AddSystem(std::size_t slot, std::shared_ptr<void> system);

  void BeginTicking(Component& component);
  void EndTicking(Component& component);
  void RunPhase(FramePhase phase);
  void RunStarts();
  void RunTick(Tick tick, void (Component::*hook)());
  void DestroyDoomed();
  void FreeDead();
  template <class Hook>
  void Broadcast(Hook hook);

  std::vector<Node*> roots_;
  std::array<Event<>, 4> phases_;
  // In the order of enabling; a component that stops leaves a null, which the next pass squeezes out.
  std::array<std::vector<Component*>, kTickCount> ticking_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  // Destroyed, but kept until the frame ends, since a hook of theirs may still be on the stack.
  std::vector<Node*> deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<void*> systemSlots_;
  std::vector<std::shared_ptr<void>> systems_;
  bool paused_ = false;
  bool quitRequested_ = false;
};
