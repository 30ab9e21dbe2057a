// HomeState: what the parts of the home scene know of one another during a visit.
#pragma once

#include "data/scene_args/scene_home_args.h"
#include "engine/base/callback.h"
#include "engine/base/enums.h"
#include "engine/base/event.h"
#include "engine/base/shared.h"

class CharaPackData;

// What a character of the room can do with a touch, as the friends menu asks.
NAMED_ENUM(CharaStat, kUntouchable, kStaying, kMoving, kAsleep);

// What takes the place of the menu bar.
enum class HomeMode { kNone, kFurniture, kCloset, kFriends, kMusic, kCharaCome };

// The scene owns it, and it outlives the parts, which keep a reference.
struct HomeState {
  // The room takes no touch meanwhile. The furniture's edit mode and the friends menu do not count.
  bool IsBusy() const { return !hasControl || isNoticeShown || isPanelShown || onClick != HomeMode::kNone; }

  // This visit's arguments, or none.
  Shared<SceneHomeArgs> args;
  // Set in the view mode only.
  Shared<CharaPackData> viewChara;
  bool isQuestGuide = false;
  // The stand-by character, or 0.
  int stayFriends = 0;

  // From the end of the fade-in.
  bool hasControl = false;
  // The story reminder, the album's rewards or the first download are under way or still to be looked at.
  bool isNoticeShown = false;
  // The closet, the music list or the pass's window.
  bool isPanelShown = false;
  // The mode for which the menu bar is making way.
  HomeMode onClick = HomeMode::kNone;

  // The camera button, and the view mode's button of the next position: the camera obeys in its next step.
  Event<> onClickCamera;
  Event<> onNextViewPos;
  // The player has hidden the view mode's panel.
  bool hideView = false;

  // What a tap in the room tells the menus: the character that it touched (0 for none), the boom box, or, while
  // `hideView` holds, that it hit nothing.
  Callback<void(int charaId)> onTouchFriends;
  Callback<> onTouchBoomBox;
  Callback<> onShowView;
};
