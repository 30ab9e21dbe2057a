/*
 * Instantiates a tab's window template under the system panel, registers it with the scene manager
 * and moves it to the touch mask's position among the panel's children.
 */
#include "chara/grow/grow_windows.h"

#include "core/scene/scene_manager.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

namespace chara_grow {

Node& InstantiateGrowWindows(std::string_view templatePath) {
  Node& panel = CanvasManager::SystemPanel();
  Node& windows = Resources::Instantiate(templatePath, panel);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, windows, true);
  windows.SetParent(panel);
  // Sibling indices compare only under one parent, so a mask elsewhere leaves the order as it is.
  if (const Ref<Node> mask = CanvasManager::Windows().FindNode(WindowId::TouchMask); mask && mask->Parent() == &panel) {
    windows.SetSiblingIndex(mask->SiblingIndex());
  }
  return windows;
}

}  // namespace chara_grow
