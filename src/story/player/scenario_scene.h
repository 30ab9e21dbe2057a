// ScenarioScene: the story player. It loads a story script and all that the script needs, fades in from white,
// runs the script a row a frame with taps, auto mode, choices, the log and skip, fades out to white and lets go of
// what it loaded. The rows' commands belong to its parts: the cast, the dialogue and log, the background and
// effects, the sound, the productions and the flow.
//
// A host instantiates "SceneScenario/ScenarioPrefab" at the top of its scene and, before the player's first frame:
//
//   ScenarioScene& player = node.Require<ScenarioScene>();
//   player.scenarioName = "Main/Scenario_M_0011_1";
//   player.questId = 11;
//   player.storyType = 1;
//
// then shows its scene once IsFinishLoad(), and leaves once IsFinishPlay(); destroying the node releases the rest. A
// host that holds a script already puts it into play.scenarioScriptData instead of naming it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/routine_host.h"
#include "engine/scene/component.h"
#include "story/player/scenario_play_state.h"

class CguiRawImageCtrl;

class ScenarioScene final : public Component {
 public:
  MEMBER_ENUM(Status, LOAD, LOAD_WAIT, IN, PROCESS, OUT, TERM);

  ScenarioScene();
  ~ScenarioScene() override;

  bool IsFinishLoad() const { return status >= Status::PROCESS; }
  bool IsFinishPlay() const { return status >= Status::OUT; }
  bool IsFinishScenario() const { return status == Status::TERM; }

  // A frame of the story; true once it is over.
  bool UpdateProcess();
  // Starts one row.
  void DoOrderParts(const ScenarioRowData& data);
  // Lets go of everything the story holds.
  void Disable();

  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

  // Set by the host before the first frame.
  std::string scenarioName;
  int questId = 0;
  int storyType = 0;
  // Kept for the developer's test screen; the player does not read them.
  int movieMode = 0;
  int skipScript = 0;
  // From the template.
  Ref<CguiRawImageCtrl> backgroundMat;
  Vec3 BgShakePower;
  Vec3 BgShakeSpeed;
  float BgZoomScale = 1;
  float BgZoomTime = 0;
  FIELDS(scenarioName, questId, storyType, movieMode, skipScript, backgroundMat, BgShakePower, BgShakeSpeed,
         BgZoomScale, BgZoomTime);

  Status status = Status::LOAD;
  ScenarioPlayState play;

 private:
  struct Parts;

  void BuildScreen();
  void ReadOptions();
  Routine LoadScript(std::string name);
  void ReleaseScript();
  void OnScriptLoaded();
  bool IsLoadWaitOver();
  // After the fade out, and after the skip's report, whose refusal the gate has told: the story lets go of it all.
  Routine Leave();
  // The story is over; a story of a quest tells the server that it was skipped when it was.
  bool End(bool skipped);
  bool UpdateSummary();
  void UpdateLog();
  void UpdateAuto(float deltaTime);
  // A story that runs by itself keeps the screen on; otherwise the device's own setting decides.
  void KeepAwake(bool awake);
  void TakeChoice();

  std::unique_ptr<Parts> parts_;
  // Both step right before the Update, which reads in the same frame whether the sheets have loaded, or the story has
  // left.
  RoutineHandle mLoadSe;
  RoutineHandle leaving_;
  bool disabled_ = false;
  bool keepsAwake_ = false;
  // The script asked for, with the placement asset, and not yet let go.
  std::optional<std::string> heldScript_;
};
