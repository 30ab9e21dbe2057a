// ScenePanel: a template on one of the canvases for as long as the scene that made it lives; it starts hidden.
#pragma once

#include <string_view>

#include "core/scene/scene_manager.h"
#include "engine/base/ref.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"

class ScenePanel {
 public:
  ScenePanel(SceneManager::CanvasType canvas, std::string_view path, bool isFitted = true)
      : node_(Resources::Instantiate(path)) {
    node_->SetActive(false);
    SceneManager::AddPanelByBaseCanvas(canvas, *node_, isFitted);
    // The shell's own windows and its fade stay in front.
    if (canvas == SceneManager::CanvasType::SYSTEM) node_->SetParent(CanvasManager::SystemMiddleArea());
  }
  ScenePanel(const ScenePanel&) = delete;
  ScenePanel& operator=(const ScenePanel&) = delete;
  ~ScenePanel() {
    if (node_) node_->Destroy();
  }

  Node& operator*() const { return *node_; }
  Node* operator->() const { return &*node_; }

 private:
  Ref<Node> node_;
};
