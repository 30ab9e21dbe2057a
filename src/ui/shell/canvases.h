// The canvases: the layers of the interface, and the empty panels on them that give every window its place.
#pragma once

#include <string>

#include "core/scene/scene_manager.h"

class SharedWindows;

// A canvas with its own camera.
Node& CanvasInstantiate(std::string canvasName, Vec2 anchoredPosition);
// Makes a layer and registers it with the scene manager. With a background its camera clears the screen.
Node& CreateCanvas(SceneManager::CanvasType type, std::string name, Vec2 anchoredPosition,
                   std::optional<Color> background = std::nullopt);

// The shell's four layers with their panels, which it enters in `windows`.
void CreateMainCanvases(SharedWindows& windows);
void DestroyMainCanvases();
