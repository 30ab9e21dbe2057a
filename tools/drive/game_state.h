// What the driver knows of the game behind the screen.
#pragma once

#include <string>
#include <string_view>

namespace drive {

// Empty while there is none, and during a change of scene.
std::string CurrentScene();
// The scene that holds the screen, during a change of scene too; empty while there is none.
std::string ShownScene();
// The last one that was asked for.
std::string RequestedScene();
// The name as CurrentScene gives it; "Scene" in front may be left out. Throws for a scene that the game does not know.
std::string FullSceneName(std::string_view name);
void OpenScene(std::string_view name);

// A transfer or a server command is under way.
bool IsTalking();
bool IsChangingScene();
// A short clip that does not loop is playing.
bool IsAnimating();
// Blocks until the worker threads have nothing left to do, so that their results come in the same frame in every run.
void AwaitWorkers();

}  // namespace drive
