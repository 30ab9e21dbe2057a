#include "app/game.h"

#include "engine/base/diagnostics.h"

void StartGame() { Unbuilt("SceneManager"); }
