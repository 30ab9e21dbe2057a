/*
 * Stands up a data root with a scene manager and a thread pool, and runs frames until an awaited
 * state is reached. The constructor wires the shell and starts the clock; a test then adds rows,
 * builds the tables and sends requests, and Answered waits for them. The shell keeps the latest
 * window in `window`, where Press answers it and Answered sees it.
 */
#include "tests/support/data/data_test.h"

#include <thread>

#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/thread/thread_pool.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "tests/support/engine/base/steps_routines.h"

using ORVFW::Thread::ThreadPool;

void RecordingShell::Press(int index) {
  // The callback is copied out first, so a handler that opens another window does not destroy the
  // callback that is still running.
  if (const Callback<bool(int)> onButton = window.value().onButton; onButton(index)) window.reset();
}

void RecordingShell::ShowServerError(const std::string& title, const std::string& message, Buttons buttons,
                                     Callback<bool(int)> onButton) {
  window = {title, message, buttons, std::move(onButton)};
}

void RecordingShell::Confirm(const std::string& title, const std::string& message, Callback<void(bool)> onClosed) {
  // Index 1 is yes and any other index is no. The wrapper returns true for both, so Press closes
  // the window either way.
  ShowServerError(title, message, Buttons::kNoYes, Unowned([onClosed](int index) {
                    onClosed(index == 1);
                    return true;
                  }));
}

SceneName RecordingShell::CurrentSceneName() const { return SceneManager::Instance()->CurrentSceneName(); }

bool RecordingShell::IsSceneChange() const { return SceneManager::Instance()->IsSceneChange(); }

void RecordingShell::ReloadScene(SceneName next) {
  requested = next;
  SceneManager::Instance()->ReloadScene(next);
}

void RecordingShell::SetSceneReboot() {
  requested = SceneName::SceneDataInitialize;
  SceneManager::Instance()->SetSceneReboot();
}

DataTest::DataTest()
    : shell(Upcall<DataShell>::Wire<RecordingShell>()),
      root(Node::Create("Data").Add<DataManager>()),
      mst(root.GetNode().Add<MstManager>()) {
  root.GetNode().Add<SceneManager>();
  SceneManager::InitializeOption();
  root.GetNode().Add<ThreadPool>();
  // Stepped frames would otherwise outrun the workers.
  world.On(FramePhase::kEndOfFrame).Add([] {
    while (!ThreadPool::Instance()->IsProcessDone()) std::this_thread::yield();
  });
  // Set before the managers initialise, so a time they read there is already noon.
  TimeManager::SetServerStartTime(ServerTime(Noon()));
  root.Initialize();
}

std::int64_t DataTest::ServerTime(DateTime time) { return PrjUtil::ConvertTicksToTime(time.ticks); }

void DataTest::BuildTables() {
  root.Initialize();
  Routine build = root.InitializeMstData();
  ASSERT_TRUE(RunUntil([&] { return !StepsRoutines::Step(build); }));
}

void DataTest::Enter(SceneName scene) {
  SceneTable::Current().Add<BaseScene>(scene);
  SceneManager::Instance()->SetNextScene(scene);
  ASSERT_TRUE(RunUntil([] { return !SceneManager::Instance()->IsSceneChange(); }));
}

bool DataTest::EnteredAnew(SceneName scene) {
  const SceneManager& scenes = *SceneManager::Instance();
  // The start is awaited first: the scene may already be the current one, and the second wait
  // alone would then succeed at once.
  return RunUntil([&] { return scenes.IsSceneChange(); }) &&
         RunUntil([&] { return !scenes.IsSceneChange() && scenes.CurrentSceneName() == scene; });
}

bool DataTest::Answered() {
  // Only addresses are compared, because `shell` may refer to a destroyed object by now.
  if (&Upcall<DataShell>::Get() != wiredShell_) {
    ADD_FAILURE() << "the requests are awaited after another data shell was wired: await them before wiring it";
    return false;
  }
  Task<bool> answered = RequestsAnswered();
  // A window ends the wait with the task still unfinished; `!answered` then makes the result false
  // without reading Result.
  return RunUntil([&] { return !StepsRoutines::Step(answered) || shell.window; }) && !answered && answered.Result();
}
