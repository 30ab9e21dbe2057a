// ScenePart: one share of a scene that is too large for one class. The scene holds its parts in a ScenePartList and
// walks them, in its own order, for each of its hooks (PartsScene does so for every hook); so a scene of a hundred
// fields stays a list of collaborators.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/routine_host.h"

class ScenePart : public Tracked {
 public:
  ScenePart() = default;
  ScenePart(const ScenePart&) = delete;
  ScenePart& operator=(const ScenePart&) = delete;
  virtual ~ScenePart() = default;

  // The hooks of BaseScene of the same names; the part is made in OnCreateScene, and lives as long as the scene
  // object. Each ...Wait says whether this part is ready.
  virtual bool OnCreateSceneWait() { return true; }
  virtual void OnEnableScene() {}
  virtual bool OnEnableSceneWait() { return true; }
  virtual void OnStartSceneFade() {}
  virtual void OnStartSceneFadeWait() {}
  virtual void OnStartControl() {}
  // False ends the frame: the parts after this one do not run in it.
  virtual bool Update() { return true; }
  // After the frame's animation, for what follows the posed models.
  virtual void LateUpdate() {}
  virtual void OnStopControl() {}
  // In every frame of the fade-out, after Update has stopped: for what keeps following its target as the screen goes.
  virtual void OnStopControlFadeWait() {}
  virtual void OnDisableScene() {}
  virtual bool OnDisableSceneWait() { return true; }

  // True while a routine that the part started runs; its preparation does not count.
  bool RunsRoutines() const { return !routines_.Empty(); }

 protected:
  // What the part waits for before the exit goes on, begun in OnDisableScene: the walk steps it each time it asks the
  // part whether it has left, the first time after every part's OnDisableScene, and asks OnDisableSceneWait only once
  // it has ended. The routines of the visit have ended by then; this one ends with the part at the latest.
  //
  //   void OnDisableScene() override { SaveOptions(); Conclude(AwaitSaved()); }
  void Conclude(Routine routine) { conclusion_ = std::move(routine); }
  // The walk steps the part's routines just before its OnStartSceneFadeWait and its Update (and, for a part that asks
  // for it, its OnStartSceneFade and OnStartControl), so they run while the scene's frame does and rest while it
  // changes; they end with the part's OnDisableScene, or with the part.
  RoutineHandle StartRoutine(Routine routine) { return routines_.Add(std::move(routine)); }
  // For a part whose routines move what the fade-in shows by a step in each of the entry's hooks: from now on the walk
  // steps them before its OnStartSceneFade and its OnStartControl too, not only before each OnStartSceneFadeWait.
  void StepRoutinesThroughFadeIn() { throughFadeIn_ = true; }
  // The walk steps the routines that `order` names first, in its order, then the others as they were started (a
  // part whose routines follow a list of its records, which the list's order decides).
  void OrderRoutines(std::span<const RoutineHandle> order) { routines_.Order(order); }
  // What the part waits for before the entry goes on, begun in OnEnableScene: the walk steps it each time it asks the
  // part whether it is ready, the first time after every part's OnEnableScene, and asks OnEnableSceneWait only once it
  // has ended. It ends with the part's OnDisableScene at the latest.
  //
  //   void OnEnableScene() override { RequestTheLists(); Prepare(BuildSlots()); }
  //   Routine BuildSlots() { co_await RequestsAnswered(); ... }
  void Prepare(Routine routine) { preparation_ = std::move(routine); }
  // True while the preparation runs.
  bool Preparing() const { return static_cast<bool>(preparation_); }
  // What the part waits for before the scene is made, begun in its OnCreateSceneWait by a part that makes its share of
  // the scene there: the walk steps it right after each time it asks the part, the first time in the very call that
  // began it, and the part is made once both its wait and this have ended.
  //
  //   bool OnCreateSceneWait() override {
  //     if (!std::exchange(made_, true)) { MakeField(); PrepareCreation(LoadTables()); }
  //     return EffectsLoaded();
  //   }
  void PrepareCreation(Routine routine) { creation_ = std::move(routine); }

 private:
  friend class ScenePartList;

  bool Created() {
    const bool made = OnCreateSceneWait();
    return !creation_.Step() && made;
  }
  bool Ready() { return !preparation_.Step() && OnEnableSceneWait(); }
  bool Left() { return !conclusion_.Step() && OnDisableSceneWait(); }
  void EndRoutines() {
    routines_.Clear();
    creation_ = nullptr;
    preparation_ = nullptr;
  }
  void EndAllRoutines() {
    EndRoutines();
    conclusion_ = nullptr;
  }

  RoutineList routines_;
  bool throughFadeIn_ = false;
  Routine creation_;
  Routine preparation_;
  Routine conclusion_;
};

// The parts of one scene in the order of its frame. It holds no part: the scene owns them, and declares the list after
// them, so that the list goes first.
class ScenePartList {
 public:
  ScenePartList() = default;
  ScenePartList(std::initializer_list<ScenePart*> parts) : parts_(parts) {}
  explicit ScenePartList(std::span<ScenePart* const> parts) : parts_(parts.begin(), parts.end()) {}
  ScenePartList(const ScenePartList&) = delete;
  ScenePartList& operator=(const ScenePartList&) = delete;
  // Ends the parts' routines while the parts are still whole: a routine's guards may use its part, which the part's
  // own base could no longer allow once the part itself is gone.
  ~ScenePartList() {
    for (ScenePart* part : parts_) part->EndAllRoutines();
  }

  // Asks in order, and stops at the first that is not made; a part whose creation's preparation runs is not.
  bool OnCreateSceneWait() const {
    return std::ranges::all_of(parts_, [](ScenePart* part) { return part->Created(); });
  }
  void OnEnableScene() const { Each(&ScenePart::OnEnableScene); }
  // Asks in order, and stops at the first that is not ready; a part whose preparation runs is not.
  bool OnEnableSceneWait() const {
    return std::ranges::all_of(parts_, [](ScenePart* part) { return part->Ready(); });
  }
  void OnStartSceneFade() const {
    for (ScenePart* part : parts_) {
      if (part->throughFadeIn_) part->routines_.Step();
      part->OnStartSceneFade();
    }
  }
  void OnStartSceneFadeWait() const {
    for (ScenePart* part : parts_) {
      part->routines_.Step();
      part->OnStartSceneFadeWait();
    }
  }
  void OnStartControl() const {
    for (ScenePart* part : parts_) {
      if (part->throughFadeIn_) part->routines_.Step();
      part->OnStartControl();
    }
  }
  // False when a part has ended the frame.
  bool Update() const {
    return std::ranges::all_of(parts_, [](ScenePart* part) {
      part->routines_.Step();
      return part->Update();
    });
  }
  void LateUpdate() const { Each(&ScenePart::LateUpdate); }
  void OnStopControl() const { Each(&ScenePart::OnStopControl); }
  void OnStopControlFadeWait() const { Each(&ScenePart::OnStopControlFadeWait); }
  void OnDisableScene() const {
    for (ScenePart* part : parts_) {
      part->EndAllRoutines();
      part->OnDisableScene();
    }
  }
  // Asks in order, and stops at the first that has not left; a part whose conclusion runs has not.
  bool OnDisableSceneWait() const {
    return std::ranges::all_of(parts_, [](ScenePart* part) { return part->Left(); });
  }
  // The parts' routines and preparations end, for the parts that a leave does not walk; their conclusions go on.
  void EndRoutines() const {
    for (ScenePart* part : parts_) part->EndRoutines();
  }

 private:
  void Each(void (ScenePart::*hook)()) const {
    for (ScenePart* part : parts_) (part->*hook)();
  }

  std::vector<ScenePart*> parts_;
};
