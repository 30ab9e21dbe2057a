/*
 * Answers the driver's questions about the running game by asking the game's own singletons afresh
 * at every call, with no state kept here. The scene queries give an empty string while no scene
 * manager exists, so they can be polled from the first frame on. Waiting steps combine IsTalking,
 * IsChangingScene and IsAnimating, while AwaitWorkers blocks the calling thread.
 */
#include "tools/drive/game_state.h"

#include <thread>

#include "core/scene/scene_manager.h"
#include "core/thread/thread_pool.h"
#include "engine/animation/animator.h"
#include "engine/movie/decoder.h"
#include "engine/platform/http.h"
#include "engine/scene/world.h"
#include "net/commands_in_flight.h"
#include "net/manager.h"

namespace drive {
namespace {

// A clip that lasts longer is scenery, which nobody waits for.
constexpr float kLongestTransition = 5;
// Sleeping between looks leaves the processor to the workers that are being waited for.
constexpr std::chrono::microseconds kWorkerPoll(100);

// Tries the name as given, then with "Scene" in front: "Foo" is looked up as "Foo" and then as
// "SceneFoo", so an exact match wins.
SceneName ParseScene(std::string_view name) {
  for (const std::string_view prefix : {"", "Scene"}) {
    if (const auto scene = ParseEnum<SceneName>(fmt::format("{}{}", prefix, name))) return *scene;
  }
  Fail("there is no scene {}", name);
}

// A state at speed 0 is left out because it would never finish, and a wait on it would not end. A
// clip of exactly 5 still counts.
bool IsInTransition(anim::Animator& animator) {
  return animator.IsRunning() && std::ranges::any_of(animator.States(), [](const Ref<anim::ClipState>& state) {
           return state->enabled && !state->loop && state->speed != 0 && !state->IsFinished() &&
                  state->Length() <= kLongestTransition;
         });
}

bool HasTransition(const Ref<Node>& root) {
  return std::ranges::any_of(root->GetAllInChildren<anim::Animator>(),
                             [](const Ref<anim::Animator>& animator) { return IsInTransition(*animator); });
}

}  // namespace

std::string RequestedScene() {
  return SceneManager::Instance() ? EnumName(SceneManager::Instance()->RequestNextScene()) : "";
}

std::string CurrentScene() {
  const Ref<SceneManager> manager = SceneManager::Instance();
  return manager && !manager->IsSceneChange() ? EnumName(manager->CurrentSceneName()) : "";
}

// Unlike CurrentScene, this doesn't ask whether a change is under way, so a picture taken during
// one still gets a scene's name.
std::string ShownScene() {
  const Ref<SceneManager> manager = SceneManager::Instance();
  return manager && manager->CurrentSceneName() != SceneName::None ? EnumName(manager->CurrentSceneName()) : "";
}

std::string FullSceneName(std::string_view name) { return EnumName(ParseScene(name)); }

// Needs a scene manager, which the queries above do not; the "open" step therefore waits for a
// current scene first.
void OpenScene(std::string_view name) { SceneManager::Instance()->SetNextScene(ParseScene(name)); }

bool IsTalking() {
  return platform::Http::Current().HasPending() || (ORVFW::Http::Manager::Instance() && ORVFW::Http::IsCmdProcessing());
}

bool IsChangingScene() { return SceneManager::Instance() && SceneManager::Instance()->IsSceneChange(); }

bool IsAnimating() { return std::ranges::any_of(World::Current().Roots(), HasTransition); }

// A pool that is missing or stopped is not waited for, but the movie decoder is in either case.
void AwaitWorkers() {
  const auto pool = ORVFW::Thread::ThreadPool::Instance();
  while (pool && !pool->IsStop() && !pool->IsProcessDone()) std::this_thread::sleep_for(kWorkerPoll);
  // A movie shows the frames that are due, so each frame waits until the decoder has them.
  movie::Decoder::AwaitAll();
}

}  // namespace drive
