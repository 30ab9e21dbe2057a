// SceneBackground: what lies behind a screen: a picture on the simple panel, or one of a small pool of templates.
#pragma once

#include <string>
#include <vector>

#include "engine/base/routine_host.h"
#include "engine/scene/node.h"

namespace gfx {
class Texture;
}
class CguiRawImageCtrl;

class SceneBackground {
 public:
  static inline const std::string PANEL_BG_SIMPLE = "PanelBg_Simple";
  static inline const std::string PanelBg_ScenarioBgInQuestBg = "PanelBg_ScenarioBgInQuestBg";
  static inline const std::string PanelBg_ScenarioBgInSideStoryBg = "PanelBg_ScenarioBgInSideStoryBg";

  struct Change {
    bool enable = false;
    std::string objName;
    std::string textureName;
    Shared<gfx::Texture> texture;
  };

  // Makes its box on the back canvas. Its changes run before the update of `host`, which outlives it.
  explicit SceneBackground(Component& host);
  SceneBackground(const SceneBackground&) = delete;
  SceneBackground& operator=(const SceneBackground&) = delete;
  ~SceneBackground() { changeBgObjFunc_.Stop(); }

  // Drops the change that is under way, and with it that one's hold on the scene's fade-in.
  void Start(Change change);
  void SetShown(bool shown) const { bgBoxObject_->SetActive(shown); }
  // Destroys the least recently used templates; the simple panel counts as the first and always stays.
  void TrimPool(std::size_t keep);

 private:
  Routine Run(Change change);
  // Hides every other.
  Ref<Node> ShowPooled(const std::string& name) const;
  Ref<Node> MakePanel(const std::string& name) const;
  Routine ShowOnSimplePanel(Change change);

  Component& host_;
  Ref<Node> bgBoxObject_;
  Ref<CguiRawImageCtrl> bgRawImage_;
  std::vector<Ref<Node>> BgObjectPoolList_;
  // The one picture that stays loaded.
  std::string heldTexture_;
  RoutineHandle changeBgObjFunc_;
};
