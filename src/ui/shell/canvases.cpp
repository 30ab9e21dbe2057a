/*
 * Builds the four camera layers of the interface and the panels on them. CreateCanvas makes a
 * canvas, sets up its camera and registers both with the scene manager, from which
 * DestroyMainCanvases later fetches the canvases. CreateMainCanvases also enters each panel in the
 * given SharedWindows under its id, where the rest of the shell looks it up.
 */
#include "ui/shell/canvases.h"

#include "core/screen/safe_area_scaler.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "ui/shell/shared_windows.h"

using enum SceneManager::CanvasType;

Node& CanvasInstantiate(std::string canvasName, Vec2 anchoredPosition) {
  Node& canvas = Resources::Instantiate("prefab/CguiCanvas");
  canvas.SetName(std::move(canvasName));
  canvas.GetRect().SetAnchoredPosition(anchoredPosition);
  return canvas;
}

Node& CreateCanvas(SceneManager::CanvasType type, std::string name, Vec2 anchoredPosition,
                   std::optional<Color> background) {
  Node& canvas = CanvasInstantiate(std::move(name), anchoredPosition);
  gfx::Camera& camera = *canvas.Require<ui::Canvas>().camera;
  // A layer without a background clears depth only, so the picture of the layers drawn before it
  // stays visible underneath.
  camera.clear = background ? gfx::ClearMode::kColor : gfx::ClearMode::kDepth;
  camera.background = background.value_or(Color::Black());
  camera.depth = static_cast<float>(SceneManager::CameraDepth(type));
  SceneManager::Instance()->SetBaseCanvas(type, canvas, camera);
  return canvas;
}

void CreateMainCanvases(SharedWindows& windows) {
  // They lie apart, so that no camera sees the meshes and particles of another layer.
  CreateCanvas(BACK, "MainCanvasBack", {0, 0}, Color::Black());
  CreateCanvas(FRONT, "MainCanvasFront", {0, 250});
  Node& system = CreateCanvas(SYSTEM, "MainCanvasSystem", {0, 500});
  Node& overlay = CreateCanvas(OVERLAY, "MainCanvasOverlay", {0, 750});

  const auto add = [&](WindowId id, Node& panel) -> Node& {
    windows.AddPanel(id, panel);
    return panel;
  };
  // Siblings draw in order, later ones on top: CommonWindow covers MiddleArea, and FadeMask covers
  // both. Moving a line here changes what hides what.
  Node& panel = add(WindowId::SystemPanel, Node::CreatePanel("SystemPanel", system));
  add(WindowId::TouchMask, Resources::Instantiate("Cmn/GUI/Prefab/CmnTouchMask", panel));
  add(WindowId::MiddleArea, Node::CreatePanel("MiddleArea", panel)).Add<SafeAreaScaler>();
  add(WindowId::CommonWindow, Node::CreatePanel("CommonWindow", panel));
  add(WindowId::FadeMask, Node::CreatePanel("FadeMask", panel));
  add(WindowId::CharaDeckHolder, Node::CreatePanel("GUI_CharaDeck_Window", panel)).Add<SafeAreaScaler>();
  add(WindowId::OverlayWindowPanel, Node::CreatePanel("WindowPanel", overlay));
  add(WindowId::LoadingPanel, Node::CreatePanel("LoadingPanel", overlay));
  add(WindowId::MessagePanel, Node::CreatePanel("MessagePanel", overlay));
}

void DestroyMainCanvases() {
  // Goes in reverse order of creation and needs all four layers to be registered.
  for (const auto type : {OVERLAY, SYSTEM, FRONT, BACK}) SceneManager::Instance()->GetBaseCanvas(type).DestroyNow();
}
