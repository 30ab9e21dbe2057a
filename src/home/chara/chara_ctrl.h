// CharaCtrl: one character of the home room, as the room drives it: its kind and place, its model, its behaviour.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/base/shared.h"
#include "engine/scene/node.h"

class CharaModelHandle;
struct OwnedAccessory;

struct CharaCtrl {
  struct VoiceSheet {
    std::string sheet;
    // The sheet's load, which her routines take up in her next frame.
    Routine loader;
    bool loaded = false;
  };

  // The behaviour that her routines run, one at a time.
  struct Behaviour {
    // True while one runs, or one waits.
    explicit operator bool() const { return running || static_cast<bool>(next); }

    // Takes the place of the running one in her next frame: `cc->ctrl.next = MoveChara(cc);`.
    Routine next;
    bool running = false;
  };

  // A resident stands at a piece of furniture, at a resident spot or in the group; the others walk in to a piece of
  // furniture and leave, or fly across the room.
  MEMBER_ENUM(Kind, kAtFurniture, kAtSpot, kInGroup, kWalker, kFlyer);
  // Whether a tap may start a reaction, by the behaviours' own values.
  MEMBER_ENUM(Busy, kUntouchable = -1, kIdle = 0, kBusy = 1);

  // Only a character at furniture holds a place of the map.
  bool HoldsPlace() const { return typ == Kind::kAtFurniture || typ == Kind::kWalker; }

  // 0 marks a record that was given up.
  int id = 0;
  Kind typ = Kind::kAtFurniture;
  Ref<CharaModelHandle> chara;
  // Placement id at furniture (negative once it must move on, 0 to leave), or the index of a spot or a flight path.
  int place = 0;
  // A walker's waypoint, -1 for none; a resident sets 1 once its model is ready.
  int root = 0;
  Behaviour ctrl;
  // Untouchable while it appears and while a walker uses her furniture.
  Busy busy = Busy::kUntouchable;
  int dress = 0;
  bool longSkirt = false;
  Shared<OwnedAccessory> accessory;
  // True while a costume change runs.
  bool dressup = false;
  bool slp = false;
  bool sit = false;
  // Below 0: walking, and asking for the crowding check; after it, the factor of the walking speed.
  float colli = 1;
  // Stands inside the room, rather than coming in or going out.
  bool direct = false;
  std::vector<VoiceSheet> voiceSheet;
  // Her behaviour, her costume changes and her voices' loads, side by side on her row of the room's frame; stopped when
  // she goes.
  RoutineHandle routines;
};
