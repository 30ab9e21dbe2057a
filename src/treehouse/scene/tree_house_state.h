// TreeHouseState: what the parts of the tree house scene share: the screens' modes, the running step sequences, the
// time of day, the view presets and the cameras.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "treehouse/modes/screen_modes.h"
#include "treehouse/stage/camera_views.h"

namespace gfx {
class Camera;
}

namespace treehouse {

struct TreeHouseState {
  ScreenModes modes;
  // The flows that take several frames (windows, requests, visits, saves, the tutorial). While any runs, the buttons,
  // the back key, the gestures and the time-of-day check wait.
  RoutineList ienum;
  bool IsIdle() const { return ienum.Empty(); }

  // 1 morning, 2 noon, 3 evening, 4 night; 0 before the first stage of a stay.
  int stageType = 0;
  bool IsNight() const { return stageType > 3; }

  // The view presets of the own room, a visited room and editing, with the chosen ones; -1 for a visit not yet shown.
  std::vector<CamDat> camView, camOther, camEdit;
  int camViewNo = 0, camOtherNo = 0, camEditNo = 0;
  // The view's deltas gathered by the gestures since the last frame.
  Vec2 moveView{0, 0};
  float pinchView = 0, wheelView = 0;
  // 1 the device attitude turns a camera point's view, 0 drags do. No attitude reaches this client, so it starts
  // below both and the gyro and VR buttons stay refused.
  static inline int gyroMode = -1;

  // The player's edit sub-state: 0 normal, 1 the move mode, -1 a piece taken up by a long press.
  int isMove = 0;
  int chgChr = 0;

  // The friendship bonus of the day as shown ("12.5"), whether a monthly pass is in force, and how many saved-layout
  // slots the pass adds to the first one; worked out at the entry and when the server's date changes.
  std::string kizunaRatio;
  bool monthlyPass = false;
  int mysetAddSlots = 0;
  // The charge machine's battery item as last shown: none when the machine does not run. Batteries gained since are
  // announced with the stamps received.
  std::optional<ItemData> batteryInfo;

  // The room's tune: 0 its own, else the id of the owned piece whose tune it is. The layout carries it as its entry 0
  // unless the player keeps the choice out of it (the user flag DisableTreeHouseBgmChange).
  int playBgm = 0;

  // What one part asks of another, set by the part that answers (an empty one does nothing and gives nothing).
  // The music window: plays the tune of that piece, or the room's own for 0 or a piece without one, marks it in the
  // list and gives the id that plays. The entry plays the built layout's tune with it, a visit the visited room's.
  Callback<int(int)> ChangeBgm;
  // The received-stamps window: with the stamp log, or only the batteries gained since they were last told.
  Callback<Routine(bool)> GetStamp;
  // The edit: sends the own room's layout when it differs from the one last saved, which it then becomes.
  Callback<> SaveChangedLayout;
  // The room: takes every piece of the own room away, waits until they are gone and no request runs, and builds the
  // room anew from the stored layout, which becomes the last saved one.
  Callback<Routine()> ReloadRoom;
};

}  // namespace treehouse
