// CharaCtrl: one character of the home room, as the room drives it: its kind and place, its model, its behaviour.
#pragma once

#include <string>
#include <vector>

#include "engine/base/routine.h"
#include "engine/base/shared.h"
#include "engine/scene/node.h"

class CharaModelHandle;
struct OwnedAccessory;

struct CharaCtrl {
  struct VoiceSheet {
    std::string sheet;
    // Empty once the sheet has loaded.
    Routine loader;
  };

  // Residents: 0 at a furniture place, 1 at a resident spot, 2 in the group. Walkers 0, the flyer 1.
  static constexpr int kAtFurniture = 0;
  static constexpr int kAtSpot = 1;
  static constexpr int kInGroup = 2;
  static constexpr int kFlying = 1;

  // 0 marks a record that was given up.
  int id = 0;
  int typ = kAtFurniture;
  Ref<CharaModelHandle> chara;
  // Placement id at furniture (negative once it must move on, 0 to leave), or the index of a spot or a flight path.
  int place = 0;
  // A walker's waypoint, -1 for none; a resident sets 1 once its model is ready.
  int root = 0;
  Routine ctrl;
  // -1 while it appears and cannot be touched, 1 while busy, 0 idle.
  int busy = -1;
  int dress = 0;
  bool longSkirt = false;
  Shared<OwnedAccessory> accessory;
  Routine dressup;
  bool slp = false;
  bool sit = false;
  // Below 0: walking, and asking for the crowding check; after it, the factor of the walking speed.
  float colli = 1;
  // Stands inside the room, rather than coming in or going out.
  bool direct = false;
  std::vector<VoiceSheet> voiceSheet;
};
