// PicnicState: what the parts of the picnic scene share: the slot records, the play running now, the energy, the
// stage and its cameras, and the flags by which one part asks another for something in a later frame.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "picnic/plays/play_props.h"
#include "picnic/scene/picnic_records.h"

class CharaPackData;
class FieldCameraScaler;
class Node;
struct SceneArgs;
class StagePresetCtrl;
namespace gfx {
class Camera;
}

namespace picnic {

struct PicnicState {
  // The slot records, in slot order; empty before the entry's first phase has built them.
  std::vector<Shared<CharaCtrl>> charaList;
  std::vector<Shared<PlayCtrl>> playList;
  bool charaListBuilt = false;
  bool playListBuilt = false;
  // The slot being edited by a panel, or none.
  Shared<CharaCtrl> chgChr;
  Shared<PlayCtrl> chgPly;

  // What the player owns: every character, and each play type whose item is held, in the owned play order.
  std::vector<Shared<CharaPackData>> haveCharaPackList;
  std::vector<Shared<const PlayPackData>> havePlayPackList;

  // The play running now, and the one the next play choice prefers (Invalid for none).
  GameType gameType = GameType::Invalid;
  GameType requestGame = GameType::Invalid;

  // Seconds of energy shown: the drained server energy plus the food chosen and not yet sent; and the drained server
  // energy alone (below 1: the picnic had run empty).
  int energy = 0;
  int energyBase = 0;
  // Food item ids chosen for refilling and not yet sent, one a piece, in choice order.
  std::vector<int> chargeList;
  float chargeTime = 0;
  // The food slot (from 1) whose refill is being decided; 0 for none.
  int chargeIdx = 0;
  // The energy window is to open once the screen is idle.
  bool staminaCharge = false;
  StaminaBuyCharge staminaBuyCharge;
  // FoodBuy's values, or the goods id while the purchase window is open.
  int foodBuy = 0;
  // The monthly pass's tier whose bonus applies, 0 for none; also the reward row of the plays.
  int monthlyType = 0;

  ItemGet itemGet = ItemGet::kIdle;
  // The rank-item counters of the slots need refreshing.
  bool kisekiUpdate = false;
  Tutorial tutorial = Tutorial::kCheck;
  bool hideMode = false;

  // A scene change asked for, carried out by the frame loop once nothing is open or running.
  SceneName requestNextScene = SceneName::None;
  Shared<SceneArgs> requestNextArgs;

  // The stage: its name, and whether its routine runs.
  std::string stageName;
  bool stageLoading = false;
  Ref<StagePresetCtrl> stageCtrl;
  Ref<FieldCameraScaler> camera;
  // The stage's view cameras (kept inactive), the one in use, and its character anchor "CharaPosition".
  std::vector<Ref<gfx::Camera>> camPos;
  int camNo = 0;
  Ref<Node> chrPos;
  // The stage item's effects: its fireworks and its snowball (empty for none), with the stage's places for them.
  std::vector<std::string> fwEffName;
  std::string snowEffName;
  Ref<Node> fwPos;
  Ref<Node> snPos;
  std::vector<Ref<Node>> snowPos;
  std::vector<Vec3> sheetPos;

  // The plays' props that the friends' routines read too.
  PlayProps props;

  // The 3D field: the stage and the models stand under it.
  Ref<Node> field;
};

}  // namespace picnic
