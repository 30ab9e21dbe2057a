#include "engine/scene/component.h"

#include <map>

#include "engine/base/diagnostics.h"
#include "engine/scene/component_names.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

std::map<std::string_view, const ComponentType*>& RegisteredTypes() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = RegisteredTypes().find(name);
  return found == RegisteredTypes().end() ? nullptr : found->second;
}

std::vector<std::string_view> RegisteredComponentNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : RegisteredTypes()) names.push_back(name);
  return names;
}

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
  if (!RegisteredTypes().emplace(name, &type).second) Fail("two components are registered as {}", name);
  return true;
}

template <class Hook>
void Component::Run(Hook hook) {
  Guarded([&] { (this->*hook)(); }, [this] { return Describe(); });
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

void Component::Destroy() {
  if (!std::exchange(doomed_, true)) World::Current().doomedComponents_.emplace_back(this);
  Halt();
}

void Component::Halt() {
  // Whoever destroys it may free at once what it reads, as a scene does with its parts: it takes no further part in
  // the frame, and its hooks of leaving run when it goes.
  if (running_) World::Current().EndTicking(*this);
  StopAllRoutines();
  if (beforeUpdate_) beforeUpdate_->Clear();
}

bool Component::IsHalted() const { return doomed_ || node_->IsDoomed(); }

void Component::DestroyNow() {
  if (tornDown_) return;
  TearDown();
  Expire();
  node_->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (tornDown_ || IsHalted() || !node_->IsActiveInHierarchy()) return {};
  if (!routines_) routines_ = std::make_unique<RoutineHost>(Callback<std::string()>(this, &Component::Describe));
  return routines_->Start(std::move(routine));
}

void Component::StartRoutine(RoutineHandle& slot, Routine routine) {
  std::exchange(slot, {}).Stop();
  slot = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
  if (routines_) routines_->StopAll();
}

RoutineList& Component::BeforeUpdate() {
  if (!type_->ticks[static_cast<std::size_t>(Tick::kUpdate)])
    Fail("{} has no Update to step a routine before", Describe());
  if (!beforeUpdate_) beforeUpdate_ = std::make_unique<RoutineList>();
  return *beforeUpdate_;
}

void Component::StartBeforeUpdate(RoutineHandle& slot, Routine routine) {
  std::exchange(slot, {}).Stop();
  if (tornDown_ || IsHalted()) return;
  slot = BeforeUpdate().Start(std::move(routine));
}

void Component::SetBeforeUpdate(RoutineHandle& slot, Routine routine) {
  std::exchange(slot, {}).Stop();
  if (tornDown_ || IsHalted()) return;
  slot = BeforeUpdate().Add(std::move(routine));
}

void Component::TickUpdate() {
  if (beforeUpdate_ && !beforeUpdate_->Empty()) {
    // A step may destroy this component, and then its Update does not run; one that hides or halts it still has the
    // Update of this frame follow, as the Update that began with the step would have gone on.
    const Ref<Component> self(*this);
    beforeUpdate_->Step();
    if (!self) return;
  }
  Update();
}

std::string Component::Describe() const { return fmt::format("{} ({})", node_->Path(), TypeName(typeid(*this))); }

void Component::Settle() {
  // Each hook may hide, disable or destroy this component, so every test reads the flags anew.
  const auto shown = [this] { return !tornDown_ && node_->IsActiveInHierarchy(); };
  if (shown() && !std::exchange(created_, true)) Run(&Component::OnCreate);
  if (const bool wanted = shown() && enabled_; wanted != running_) {
    running_ = wanted;
    if (wanted) {
      if (!IsHalted()) World::Current().BeginTicking(*this);
    } else {
      World::Current().EndTicking(*this);
    }
    Run(wanted ? &Component::OnEnable : &Component::OnDisable);
  }
  if (!shown()) StopAllRoutines();
}

void Component::TearDown() {
  if (std::exchange(tornDown_, true)) return;
  doomed_ = true;
  Settle();
  if (beforeUpdate_) beforeUpdate_->Clear();
  if (created_) Run(&Component::OnDestroy);
}
