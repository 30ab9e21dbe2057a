#include "engine/scene/world.h"

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/frame_time.h"
#include "engine/scene/engine_path.h"

namespace {

World* current = nullptr;

}  // namespace

World::World() {
  if (current) Fail("there is a world already");
  current = this;
  FrameTime::Reset();
}

World::~World() {
  while (!roots_.empty() || !deadNodes_.empty() || !systems_.empty()) {
    while (!roots_.empty()) roots_.back()->DestroyNow();
    FreeDead();
    if (systems_.empty()) continue;
    std::shared_ptr<void> system = std::move(systems_.back());
    systems_.pop_back();
    void* const address = system.get();
    system.reset();
    std::ranges::replace(systemSlots_, address, nullptr);
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) Fail("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::RunFrame() {
  FrameTime::BeginFrame();
  RunPhase(FramePhase::kInput);
  RunTick(Tick::kUpdate, &Component::TickUpdate);
  RoutineHost::StepAll();
  RunTick(Tick::kAnimate, &Component::Animate);
  RunTick(Tick::kLateUpdate, &Component::LateUpdate);
  DestroyDoomed();
  RunPhase(FramePhase::kLayout);
  RunPhase(FramePhase::kDraw);
  RoutineHost::StepEndOfFrame();
  RunPhase(FramePhase::kEndOfFrame);
  DestroyDoomed();
  FreeDead();
}

template <class Hook>
void World::Broadcast(Hook hook) {
  for (const Ref<Node>& root : Roots()) {
    if (!root || !root->IsActive()) continue;
    for (const Ref<Component>& held : root->GetAllInChildren<Component>()) {
      Component* component = held.Get();
      if (component) Guarded([&] { hook(*component); }, [&] { return component->Describe(); });
    }
  }
}

void World::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
  quitRequested_ = true;
  Broadcast([](Component& component) { component.OnQuit(); });
}

std::vector<Ref<Node>> World::Roots() const {
  return Select(Where(roots_, [](Node* root) { return !root->IsDoomed(); }), [](Node* root) { return Ref(root); });
}

Ref<Node> World::Find(NodePath written) const {
  std::string_view path = written.Text();
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::string_view name = path.substr(0, path.find('/'));
  for (Node* root : roots_) {
    if (root->IsDoomed() || root->Name() != name) continue;
    if (Ref<Node> found = root->Find(EnginePath(path.substr(name.size())))) return found;
  }
  return nullptr;
}

std::size_t World::NewSystemSlot() {
  static std::size_t next = 0;
  return next++;
}

void World::AddSystem(std::size_t slot, std::shared_ptr<void> system) {
  if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1);
  systemSlots_[slot] = system.get();
  systems_.push_back(std::move(system));
}

void World::BeginTicking(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (int tick = 0; tick < kTickCount; ++tick) {
    if (!component.type_->ticks[tick]) continue;
    component.tickSlots_[tick] = Count(ticking_[tick]);
    ticking_[tick].push_back(&component);
  }
}

void World::EndTicking(Component& component) {
  for (int tick = 0; tick < kTickCount; ++tick) {
    const int slot = std::exchange(component.tickSlots_[tick], -1);
    if (slot >= 0) ticking_[tick][slot] = nullptr;
  }
}

void World::RunPhase(FramePhase phase) {
  for (const Callback<>& listener : On(phase).Snapshot()) Guarded(listener, [] { return "the engine"; });
}

void World::RunStarts() {
  while (!unstarted_.empty()) {
    for (const Ref<Component>& held : std::exchange(unstarted_, {})) {
      Component* component = held.Get();
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      Guarded([&] { component->OnStart(); }, [&] { return component->Describe(); });
    }
  }
}

void World::RunTick(Tick tick, void (Component::*hook)()) {
  RunStarts();
  const auto index = static_cast<std::size_t>(tick);
  std::vector<Component*>& components = ticking_[index];
  std::erase(components, nullptr);
  for (int slot = 0; Component * component : components) component->tickSlots_[index] = slot++;

  // A component that is enabled during this pass joins the next one.
  for (std::size_t slot = 0, count = components.size(); slot < count; ++slot) {
    Component* component = components[slot];
    if (component) Guarded([&] { (component->*hook)(); }, [&] { return component->Describe(); });
  }
}

void World::DestroyDoomed() {
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void World::FreeDead() {
  // A destructor may destroy further nodes, as when it drops a routine that holds a guard.
  while (!deadComponents_.empty() || !deadNodes_.empty()) {
    std::exchange(deadComponents_, {});
    for (Node* node : std::exchange(deadNodes_, {})) Node::Free(node);
  }
}
