// TreeHouseState: what the parts of the tree house scene share: the screens' modes, the running step sequences, the
// time of day, the view presets and the cameras.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/item/item_data.h"
#include "engine/base/geometry.h"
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
};

}  // namespace treehouse
