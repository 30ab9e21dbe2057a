// TreeHouseState: what the parts of the tree house scene share: the screens' modes, the parts whose flows run, the
// time of day, the view presets and the cameras.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "data/item/item_data.h"
#include "data/tree_house/tree_house_room.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "treehouse/modes/screen_modes.h"
#include "treehouse/rules/placement_room.h"
#include "treehouse/stage/camera_views.h"
#include "treehouse/stage/eye_cameras.h"
#include "treehouse/stage/paper_ctrl.h"

namespace gfx {
class Camera;
}

namespace treehouse {

// How the edit takes pieces up, with the values that the edit has always used.
enum class EditMove : int {
  // A piece taken up by a long press, whatever the move button says.
  kTakenUp = -1,
  kNone = 0,
  // The move button on: a tap takes a piece up.
  kMove = 1,
};

struct TreeHouseState {
  ScreenModes modes;
  // The parts that run the flows that take several frames (windows, requests, visits, saves, the tutorial), each its
  // own (FlowPart). While any runs, the buttons, the back key, the gestures and the time-of-day check wait.
  std::vector<const ScenePart*> flowParts;
  bool IsIdle() const { return std::ranges::none_of(flowParts, &ScenePart::RunsRoutines); }

  // 1 morning, 2 noon, 3 evening, 4 night; 0 before the first stage of a stay.
  int stageType = 0;
  bool IsNight() const { return stageType > 3; }

  // The view presets of the own room, a visited room and editing, with the chosen ones; -1 for a visit not yet shown.
  std::vector<CamDat> camView, camOther, camEdit;
  int camViewNo = 0, camOtherNo = 0, camEditNo = 0;
  // The view's deltas gathered by the gestures since the last frame.
  Vec2 moveView{0, 0};
  float pinchView = 0, wheelView = 0;
  // The device attitude or the drags turn a camera point's view; the player's choice lasts until the game ends.
  static inline GyroMode gyroMode = GyroMode::kDevice;
  // Looking through a camera point inside furniture: the drag's turn of pitch and yaw (each within 60 degrees), the
  // field of view's offset from 40 (within 20 either way), the attitude taken at the last reset, and half the distance
  // between the stereo view's eyes.
  Vec2 gyroAng{0, 0};
  float gyroFov = 0;
  Quat gyroBase{1, 0, 0, 0};
  float gyroSpace = kGyroSpace;
  // The view camera and the stereo view's eyes, which show instead of it.
  EyeCameras eyes;

  // The player's edit sub-state.
  EditMove isMove = EditMove::kNone;
  int chgChr = 0;

  // The friendship bonus of the day as shown ("12.5") and whether a monthly pass is in force; worked out at the entry
  // and when the server's date changes.
  std::string kizunaRatio;
  bool monthlyPass = false;

  // The room's tune: 0 its own, else the id of the owned piece whose tune it is. The layout carries it as its entry 0
  // unless the player keeps the choice out of it (the user flag DisableTreeHouseBgmChange).
  int playBgm = 0;
  // The player's batteries as last told; none while the charge machine does not run for the player, until the first
  // visit's pages have told of it. The received-stamps window tells of the batteries gained since.
  std::optional<ItemData> batteryInfo;

  // Every furniture kind of the master, in its order, with the sizes measured from the stage locator.
  std::vector<Shared<FurnitureData>> furnitureDataList;
  // The own room as the pieces, the edit, the list, the papers and the characters share it (its pieces in list order,
  // the piece being moved, the grids, the door's poster slots), and the pieces of a visited room. A piece leaves a
  // list only through its number -1.
  PlacementRoom room;
  FurnitureList otherFurniture;
  // The highest placement number handed out in the own room.
  int furniturePlace = 0;
  // The layout the own room was built from or last sent, which the leave compares with; and the one at the start of
  // an edit. None while no comparison is held.
  std::optional<std::vector<TreeHouseFurnitureMapping>> furnitureMapSave, furnitureMapEdit;
  // The room shell's default papers; none before the first frame of an entry.
  std::optional<std::vector<PaperCtrl>> paperList;
  // The pieces of either room with camera points inside: those not yet placed first, then from the highest number.
  std::vector<Shared<FurnitureCtrl>> gyroLst;

  // The camera point that the gyro view looks through, none outside it; the characters speak only there.
  Ref<Node> gyroCam;
};

}  // namespace treehouse
