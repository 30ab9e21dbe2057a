// SceneManager: owns the screens and changes between them; also keeps the UI layers, the 3D root and the local options.
#pragma once

#include <map>
#include <string>

#include "core/scene/base_scene.h"
#include "core/scene/scene_upcalls.h"
#include "core/singleton.h"
#include "engine/base/collections.h"

namespace gfx {
class Camera;
}

class SceneManager : public ORVFW::Common::Singleton<SceneManager> {
 public:
  using SceneName = ::SceneName;
  using Option = ScenePlayerData::Option;
  MEMBER_ENUM(SceneStatus, POLLING_REQUEST, REQUEST_NEXT_SCENE, CHANGING_SCENE);
  MEMBER_ENUM(CanvasType, INVALID, PRESET, FRONT, BACK, SYSTEM, OVERLAY);

  // Below every canvas.
  static constexpr int CAMERA_DEPTH_LOWER_LIMIT = -100;
  static int CameraDepth(CanvasType type);
  // Midway between the background canvas and the front one: where the 3D fields draw.
  static float FieldCameraDepth();

  // Requests SceneBoot.
  void Initialize();

  // Dropped unless the manager is idle: whoever must not lose the move asks again in every frame.
  void SetNextScene(SceneName nextscene, Shared<SceneArgs> args = nullptr);
  // As SetNextScene without arguments, after a refresh: the windows that the scene being left had open over itself are
  // closed once it has been disabled, so that the scene entered anew does not meet them.
  void ReloadScene(SceneName scene);
  // Restarts start-up from any state, also from inside a hook of a running change.
  void SetSceneReboot();
  // All but the current one.
  void DestroyAliveScene();

  SceneName CurrentSceneName() const { return currentScene_.sceneName; }
  Shared<BaseScene> CurrentScene() const { return currentScene_.baseScene; }
  SceneName RequestNextScene() const { return request_.name; }
  bool IsSceneChange() const { return sceneStatus_ != SceneStatus::POLLING_REQUEST; }
  // Whether the server has closed the menu that such a request leads to.
  static bool CheckSeal(SceneName nextScene, const Shared<SceneArgs>& args);
  static bool CheckSealByQuestCategory(int category);

  // A scene sets it while it is being enabled, to hold the fade-in.
  bool LockByEnableSceneWaitFromEnableScene = false;

  // The UI layers. The look-ups throw for a layer that is not registered.

  void SetBaseCanvas(CanvasType type, Ref<Node> root, Ref<gfx::Camera> camera);
  Node& GetBaseCanvas(CanvasType type) const { return *CanvasOf(type).root; }
  gfx::Camera& GetCanvasCamera(CanvasType type) const { return *CanvasOf(type).camera; }
  static void CanvasSetActive(CanvasType type, bool isActive);
  static void AddPanelByBaseCanvas(CanvasType targetCanvasType, Node& target, bool safeAreaScalerEnabled = true);
  static Node& CreateEmptyPanelByBaseCanvas(CanvasType type, std::string objName, bool enableSafeAreaScaler = true);
  // Places a node of that layer over a point that another camera sees.
  static void WorldToCanvas(CanvasType type, Node& obj, Vec3 worldPos, const gfx::Camera& worldCam);

  // The shared 3D root.

  Ref<Node> BaseField;
  static void Initialize3DField();
  static void Add3DObjectByBaseField(Node& addObject);
  static void Crean3DField();
  static void RecursiveDestroy(Node& go) { go.DestroyChildren(); }

  // The options that are stored on the device.

  static Option GetOption();
  static void SetOption(const Option& opt);
  static void InitializeOption();
  // As they were at InitializeOption.
  static Vec2Int screenSize() { return Instance()->screenSize_; }
  static Rect safeArea() { return Instance()->safeArea_; }

  // The application has just come back from the background: true in the one frame of the current scene's Update that
  // follows.
  bool returnBackground() const { return returnBackground_; }

  void Update() override;
  void LateUpdate() override;
  void OnPause(bool paused) override;

 private:
  friend class SceneChange;

  struct SceneData {
    Shared<BaseScene> baseScene;
    SceneName sceneName = SceneName::None;
  };
  struct Canvas {
    Ref<Node> root;
    Ref<gfx::Camera> camera;
  };

  const Canvas& CanvasOf(CanvasType type) const;
  // From a request until the fade-out is asked for (its own mask covers the screen from then on, and a fade that waits
  // for a touch needs one), or without a fade until the scene left has been disabled, a touch would start a flow on a
  // screen that is going: none is delivered, and a press that is held is let go without a click.
  void Request(SceneRequest request);
  static void TakeTouches(bool taken);
  void StepChange();
  void RunCurrentScene(void (BaseScene::*hook)(), bool stepsRoutines);
  void DestroyScene(SceneName name);
  void ApplyOption() const;

  SceneRequest request_;
  SceneStatus sceneStatus_ = SceneStatus::POLLING_REQUEST;
  std::map<CanvasType, Canvas> canvases_;
  OrderedMap<SceneName, Shared<BaseScene>> aliveSceneMap_;
  SceneData currentScene_;
  Vec2Int screenSize_;
  Rect safeArea_;
  bool returnBackground_ = false;
  // Whether the request is a reload; every other request clears it.
  bool reload_ = false;
  Routine changeSceneEnumerator_;
};
