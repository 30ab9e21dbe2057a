// What a scene change asks of later rooms, each reached through Upcall. Unwired, scenes change with no screen or data.
#pragma once

#include <array>
#include <string>

#include "core/scene/scene_name.h"
#include "engine/base/geometry.h"
#include "engine/base/routine.h"

class Node;

// Also known as CanvasManager::FadeType.
NAMED_ENUM(FadeType, INVALID, NORMAL, SCENARIO, TIPS, BATTLE_END, BATTLE_LOSE, SCENARIO2);

// The canvas shell, with its fades, loading screen and windows.
class SceneShell {
 public:
  virtual ~SceneShell() = default;

  virtual void Initialize() {}
  virtual bool IsInitialized() { return false; }

  virtual void RequestFade(FadeType /*type*/) {}
  virtual void RestartFade() {}
  virtual void CloseFade() {}
  virtual bool IsFadeOut() { return false; }
  virtual bool IsFinishFadeAction() { return true; }
  virtual bool IsTouchWaitFadeAction() { return false; }

  // Updates the shared sort window's sort type, and sends the sort data that has changed.
  virtual void SaveSortSettings() {}
  // Clears IsSceneManagerMoving of the menu bar, when there is one.
  virtual void EndMenuBarMove() {}

  // The rest is called only once the shell is initialised.

  virtual bool IsLoadingShown() { return false; }
  // Both move the loading and tips screen to the OVERLAY layer and start it: with tips, or with its defaults.
  virtual void StartTips(SceneName /*previous*/, const SceneRequest& /*next*/) {}
  virtual void StartLoading() {}
  virtual bool IsTipsFinished() { return true; }
  // Moves it to the SYSTEM layer and closes it as finished.
  virtual void CloseLoading() {}
  // Sets the help window's id to none, when the server's help table is loaded.
  virtual void ForgetHelp() {}
  // Before a scene is entered anew: closes the windows that it left open over itself, but the server-error window, and
  // ends when they have closed.
  virtual Routine CloseLeftoverWindows() { co_return; }
  // Shows the server-error window with no title and only an OK button, and ends when that is pressed.
  virtual Routine TellClosed(std::string /*message*/) { co_return; }
};

// The flags of the server's closure record, by their names there.
NAMED_ENUM(Seal, menu_gacha, menu_pvp, menu_shop, menu_picnic, quest_main, quest_grow, quest_friends, quest_event,
           quest_side, quest_special);

// The player's data.
class ScenePlayerData {
 public:
  // Display direction, display quality, and the volumes of music, effects and voices.
  using Option = std::array<int, 5>;

  virtual ~ScenePlayerData() = default;

  virtual void ApplyOption(const Option& /*option*/, Vec2Int /*screenSize*/) {}
  virtual int TutorialSequence() { return 0; }
  virtual bool IsSealed(Seal /*seal*/) { return false; }
  // Of the quest's chapter; 0 for an unknown quest.
  virtual int QuestCategory(int /*questOneId*/) { return 0; }

  // Registers the gachas that were viewed in the user flags. True when that has sent an update.
  virtual bool FlushGachaNewMarks() { return false; }
  virtual void RequestUpdateTotalPelkaStatus() {}
  virtual bool IsServerRequesting() { return false; }
};

// The ambient light, fog, flare and halo that every scene starts with.
class SceneRenderSetting {
 public:
  virtual ~SceneRenderSetting() = default;

  virtual void Scene2Param(Node& /*host*/) {}
  virtual void Param2Scene() {}
};
