// PanelScene: the base of a screen that is one panel on the FRONT layer, below the menu bar, usually with a controller.
#pragma once

#include <string>
#include <vector>

#include "core/scene/base_scene.h"
#include "engine/base/error.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

// A screen's backdrop: a texture of Bg_Scene, or a background object. Either holds the fade-in until it has loaded.
struct Backdrop {
  enum class Kind { kTexture, kObject };
  Kind kind = Kind::kTexture;
  std::string name;
};

inline Backdrop BgTexture(std::string name) { return {Backdrop::Kind::kTexture, std::move(name)}; }
inline Backdrop BgObject(std::string name) { return {Backdrop::Kind::kObject, std::move(name)}; }

// What the menu bar's back button does on such a screen.
enum class PanelBack {
  // No handler: the bar's own back leads home.
  kHome,
  // The controller's OnClickReturnButton takes the leaving over.
  kController,
  // The scene's own OnClickReturnButton, which usually calls RequestScene.
  kScene,
};

// What sets one panel screen apart from another.
struct PanelSceneSetting {
  SceneName scene = SceneName::None;
  // The panel's template. Without one the panel is empty, named after the scene, and its controller fills it.
  std::string panel;
  // The menu bar's title.
  std::string title;
  Backdrop background = BgTexture("selbg_home_in");
  std::string music = "prd_bgm0013";
  PanelBack back = PanelBack::kController;
  // Off for a screen whose panel may show only once its preparation has ended (see Prepare).
  bool showAtEntry = true;
};

// The hooks of the scene manager are its own. A screen adds to them through the On... hooks below, and starts what
// takes several frames through Prepare and Run, so that nothing of it outlives the visit.
class PanelScene : public BaseScene {
 public:
  explicit PanelScene(PanelSceneSetting setting) : setting_(std::move(setting)) {}

  void OnCreateScene() final;
  void OnEnableScene(const Shared<SceneArgs>& args) final;
  bool OnEnableSceneWait() final { return !preparation_; }
  // Hands a requested scene to the scene manager in every frame until the change takes it, and keeps the bar enabled
  // unless the screen is leaving.
  void Update() final;
  void OnDisableScene() final;
  bool OnDisableSceneWait() final { return !conclusion_; }
  void OnDestroyScene() final;

 protected:
  // Once, when the panel has been made.
  virtual void OnCreatePanel(Node& /*panel*/) {}
  // On every entry, after the bar, the backdrop and the music, with the panel shown unless the setting says otherwise.
  virtual void OnEnter(const Shared<SceneArgs>& /*args*/) {}
  // On every exit, before the panel is hidden, once the visit's routines have ended.
  virtual void OnLeave() {}
  // The bar's back button, for PanelBack::kController and kScene.
  virtual void OnClickReturnButton() {}
  // The bar's shortcuts; true takes the move over (CguiCmnMenuCtrl::OnClickMoveSequenceButton). None by default.
  virtual CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() { return nullptr; }
  // The bar does not react in a frame in which this is true: for a controller that runs edits of its own.
  virtual bool HoldsMenu() const { return false; }

  // OnEnableSceneWait answers true once this has ended. Started in OnEnter.
  void Prepare(Routine routine);
  // The screen's one sequence: starting one stops the one that runs. It ends at the latest when the screen is left.
  void Run(Routine routine);
  // What the exit waits for, as the saves that the leave sends: OnDisableSceneWait answers true once this has ended.
  // Started in OnLeave; it ends at the latest with the scene.
  void Conclude(Routine routine);
  // From now on the bar is disabled, and each update asks the scene manager for `next`.
  void RequestScene(SceneRequest next);
  // For a screen that plays its own way out before it calls RequestScene: the bar stays disabled until the next entry.
  void DisableMenu() { isEnableMenu_ = false; }
  bool IsMenuEnabled() const { return isEnableMenu_; }
  void ShowPanel() const { panel_->SetActive(true); }
  Node& Panel() const { return *panel_; }
  // Destroyed with the panel: for a window that the screen keeps outside it.
  void Own(Node& node) { owned_.emplace_back(node); }

 private:
  PanelSceneSetting setting_;
  Ref<Node> panel_;
  std::vector<Ref<Node>> owned_;
  SceneRequest requestNextScene_;
  bool isEnableMenu_ = true;
  RoutineHandle preparation_;
  RoutineHandle sequence_;
  RoutineHandle conclusion_;
  // Last, so that its routines are the first to go.
  RoutineHost routines_;
};

// A panel screen whose panel carries one controller, which Init builds once and the screen sets up on every entry.
template <class Controller>
class PanelSceneOf : public PanelScene {
 public:
  using PanelScene::PanelScene;

 protected:
  Controller& controller() const { return *controller_; }

  void OnCreatePanel(Node& panel) override {
    controller_ = panel.Add<Controller>();
    controller_->Init();
  }
  // A screen on PanelBack::kScene overrides it; the others' controllers must have one.
  void OnClickReturnButton() override {
    if constexpr (requires(Controller& screen) { screen.OnClickReturnButton(); }) {
      controller_->OnClickReturnButton();
    } else {
      Fail("{} has no OnClickReturnButton", TypeName(typeid(Controller)));
    }
  }

 private:
  Ref<Controller> controller_;
};
