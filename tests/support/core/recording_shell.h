// Scenes and a canvas shell that write down what the scene manager asks of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/scene/base_scene.h"
#include "core/scene/scene_upcalls.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"

// Scenes and shell write into one shared journal, so a test can read the order of calls across
// both. The test also steers the run through it: `after` runs a callback when a given entry is
// noted, and scenesAreReady holds the scenes back while it is false. Scenes and shell keep a
// reference, so the journal must outlive them.
struct SceneJournal {
  // Entries are such as "SceneHome.Enable" and "fade out TIPS".
  void Note(const std::string& entry) {
    // The entry is stored before its callback runs, so whatever the callback notes comes after it.
    // The callback stays in the map and runs at each repeat of the entry; one that notes its own
    // entry would never end.
    entries.push_back(entry);
    ValueOr(after, entry)();
  }
  // Leaves the list empty, so the next call returns just what was noted since.
  std::vector<std::string> Take() { return std::exchange(entries, {}); }

  std::vector<std::string> entries;
  std::map<std::string, Callback<>> after;
  bool scenesAreReady = true;
  Shared<SceneArgs> lastArgs;
};

class RecordingScene : public BaseScene {
 public:
  RecordingScene(SceneName name, SceneJournal& journal) : name_(name), journal_(journal) {}

  void OnCreateScene() override { Note("Create"); }
  void OnEnableScene(const Shared<SceneArgs>& args) override {
    // Kept before the note, so a callback on the Enable entry can already read the arguments.
    journal_.lastArgs = args;
    Note("Enable");
  }
  // Asked without a note, so waiting adds no entries. One flag answers for all scenes.
  bool OnEnableSceneWait() override { return journal_.scenesAreReady; }
  void OnStartSceneFade() override { Note("StartFade"); }
  void OnStartSceneFadeWait() override { Note("StartFadeWait"); }
  void OnStartControl() override { Note("StartControl"); }
  void Update() override { Note("Update"); }
  void OnStopControl() override { Note("StopControl"); }
  void OnStopControlFadeWait() override { Note("StopFadeWait"); }
  void OnDisableScene() override { Note("Disable"); }
  void OnDestroyScene() override { Note("Destroy"); }

 private:
  void Note(std::string_view hook) { journal_.Note(fmt::format("{}.{}", name_, hook)); }

  SceneName name_;
  SceneJournal& journal_;
};

// A fade lasts one frame.
class RecordingShell final : public SceneShell {
 public:
  explicit RecordingShell(SceneJournal& journal) : journal_(journal) {}

  bool IsInitialized() override { return true; }
  void RequestFade(FadeType type) override { Fade("fade out " + EnumName(type)); }
  void RestartFade() override { Fade("fade in"); }
  void CloseFade() override { journal_.Note("no fade"); }
  bool IsFadeOut() override { return fadedOut; }
  // A fade begun in frame 10 is unfinished throughout frame 10 and finished from frame 11. The
  // start value -1 lets it count as finished before any fade.
  bool IsFinishFadeAction() override { return FrameTime::Frame() != fadeFrame_; }
  bool IsLoadingShown() override { return loading_; }
  void StartTips(SceneName /*previous*/, const SceneRequest& /*next*/) override { Load(true, "tips"); }
  void StartLoading() override { Load(true, "loading"); }
  void CloseLoading() override { Load(false, "loaded"); }
  void ForgetHelp() override { ++helpsForgotten; }
  Routine CloseLeftoverWindows() override {
    journal_.Note("windows closed");
    co_await NextFrame();
  }
  Routine TellClosed(std::string /*message*/) override {
    journal_.Note("closed");
    co_await NextFrame();
  }

  // Set by the test alone; asking for a fade does not change it.
  bool fadedOut = false;
  int helpsForgotten = 0;

 private:
  void Fade(const std::string& entry) {
    // Taken before the note, so a callback on the entry already finds the fade running.
    fadeFrame_ = FrameTime::Frame();
    journal_.Note(entry);
  }
  void Load(bool loading, const std::string& entry) {
    loading_ = loading;
    journal_.Note(entry);
  }

  SceneJournal& journal_;
  std::int64_t fadeFrame_ = -1;
  bool loading_ = false;
};
