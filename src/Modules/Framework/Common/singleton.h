// The nodes that host the framework's routines and its components of which there is one, made on first use.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/world.h"

namespace HX::Framework::Common {

// Hands the frames of its node to listeners.
class Updater : public Component {
 public:
  void Update() override { OnUpdate(); }
  void LateUpdate() override { OnLateUpdate(); }

  Event<> OnUpdate;
  Event<> OnLateUpdate;
};

// The component on the host; the framework's routines run on it.
class EventHelper final : public Updater {
 public:
  void OnDestroy() override { OnDestroyed(); }
  void OnQuit() override { OnApplicationQuit(); }
  void OnPause(bool paused) override { OnApplicationPause(paused); }

  Event<> OnDestroyed;
  Event<> OnApplicationQuit;
  Event<bool> OnApplicationPause;
};

void WarnOfUseAfterQuit(std::string_view kind, std::string_view typeName);

// `Singleton<>` is the host, which lives as long as the world.
template <class T = void>
class Singleton;

template <>
class Singleton<void> {
 public:
  static constexpr std::string_view kName = "Singleton";

  static Ref<Node> Instance() { return Helper().GetNode(); }
  static EventHelper& Helper();
  static bool ApplicationIsQuitting() { return World::Current().IsQuitRequested(); }
  static Event<>& OnUpdate() { return Helper().OnUpdate; }
  static Event<>& OnLateUpdate() { return Helper().OnLateUpdate; }
};

// `SceneSingleton<>` is a host that may be destroyed with all it carries, and is then made anew.
template <class T = void>
class SceneSingleton;

template <>
class SceneSingleton<void> {
 public:
  static constexpr std::string_view kName = "SceneSingleton";

  // Empty when there is none and the application is quitting.
  static Ref<Node> Instance();
};

// A second T destroys itself, and leaves its node alone.
template <class T, class Host>
class HostedSingleton : public Component {
 public:
  // Adds the T to the host when there is none, unless the application is quitting.
  static Ref<T> Instance() {
    if (instance_) return instance_;
    if (!Singleton<>::ApplicationIsQuitting()) return Host::Instance()->template Add<T>();
    WarnOfUseAfterQuit(Host::kName, TypeName(typeid(T)));
    return nullptr;
  }

  void OnCreate() override {
    if (instance_) {
      Destroy();
    } else {
      instance_ = static_cast<T*>(this);
    }
  }

 private:
  // Reached only through the two kinds of singleton below, each derived by its T alone.
  HostedSingleton() = default;
  friend Singleton<T>;
  friend SceneSingleton<T>;

  static inline Ref<T> instance_;
};

template <class T>
class Singleton : public HostedSingleton<T, Singleton<>> {
  Singleton() = default;
  friend T;
};

template <class T>
class SceneSingleton : public HostedSingleton<T, SceneSingleton<>> {
  SceneSingleton() = default;
  friend T;
};

}  // namespace HX::Framework::Common
