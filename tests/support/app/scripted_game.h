// ScriptedGame: the whole client as it starts, on a data folder of its own and pointed at a scripted server, from the
// moment its canvas shell is up.
#pragma once

#include "app/game.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/net/scripted_server.h"
#include "tests/support/temporary_folder.h"
#include "ui/shell/canvas_manager.h"

class ScriptedGame : public WorldTest {
 protected:
  void SetUp() override {
    platform::Folders::Current().MoveTo(folder.Path());
    platform::Preferences::Current().Open(platform::Folders::Current().Data() / "preferences.json");
    StartGame();
    platform::Settings::Current().SetServer(server.RootUrl());
    ASSERT_TRUE(RunUntil([] { return CanvasManager::IsInitialized(); }));
  }

  static CguiOpenWindowCtrl& ServerErrorWindow() { return CanvasManager::HdlOpenWindowServerError(); }

  TemporaryFolder folder;
  // The game's own resident managers carry the commands, as in the game.
  ScriptedServer server{LeftToTheGame::kQueue};
};
