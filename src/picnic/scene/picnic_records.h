// The picnic's slot records and the named states that its parts share: a character slot (CharaCtrl), a play slot
// (PlayCtrl), an owned play item (PlayPackData), the plays (GameType) and a place in a play (Pos).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/picnic/picnic_static.h"
#include "engine/base/enums.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/base/shared.h"

class CharaModelHandle;
class CharaPackData;
class Node;

namespace picnic {

struct CharaSlotView;
struct PlaySlotView;

// The play the field runs; the numbers are the blocks of the position keys.
NAMED_ENUM(GameType, Invalid = 0, Kick = 1, Hana = 2, Sit = 3, Walk = 4, Catch = 5, Badmint = 6, Kenpa = 7, Balon = 8,
           Hane = 9, Train = 10, FireWork = 11, Snow = 12);

// A place in a play: the play, and the character's place in it (0 to 9). Play Invalid holds the side points where
// characters enter and leave. The server's and the older key is 10 × play + place.
struct Pos {
  static constexpr int kPlaces = 10;

  int Key() const { return static_cast<int>(play) * kPlaces + place; }
  bool In(GameType g) const { return play == g; }
  bool operator==(const Pos&) const = default;

  GameType play = GameType::Invalid;
  int place = 0;
};

// A slot's lock: open; locked with its mark still to set up; locked with no slot on the server; the mark set up and
// waiting for its animation; the animation ended and the flag to send.
NAMED_ENUM(Lock, kBeyondServer = -1, kOpen = 0, kLocked = 1, kMarked = 2, kReleased = 3);

// What a character does: walking out, staying at its spot, walking in or between spots.
NAMED_ENUM(Mov, kOut = -1, kStay = 0, kIn = 1);

// The drop fetch: waiting for an answer that asks the stage to reload when energy is left, idle, waiting for the
// answer after entering or a refill.
NAMED_ENUM(ItemGet, kReload = -1, kIdle = 0, kFetch = 1);

// The first visit's pages: done, to decide, shown, closed, the flag sent.
NAMED_ENUM(Tutorial, kDone = -1, kCheck = 0, kShown = 1, kClosed = 2, kSent = 3);

// The food purchase: idle, a buy-and-refill purchase sent, a purchase sent; a goods id (above 0) while the purchase
// window is open.
NAMED_ENUM(FoodBuy, kBuyAndRefillSent = -11, kSent = -1, kIdle = 0);

// The buy-and-refill setting. While a toggle waits for its confirmation it holds the old value minus 2.
struct StaminaBuyCharge {
  NAMED_ENUM(Setting, kOff = 0, kOn = 1);

  bool IsPending() const { return value < 0; }
  bool IsOn() const { return value >= 1; }
  // The toggle's old setting, while it is pending.
  Setting Pending() const { return static_cast<Setting>(value + 2); }
  void StartToggle() { value -= 2; }
  // Applies a pending toggle (yes) or keeps the old setting (no).
  void Decide(bool yes) { value = yes ? ~value : value + 2; }

  int value = 0;
};

// The train's phase as its leader sees it: finishing, idle, calling, starting, looping.
NAMED_ENUM(TrainStep, kFinishing = -1, kIdle = 0, kCalling = 1, kStarting = 2, kLooping = 3);

// One owned play item as the screens use it: its play type (the master's rewards and drop time) and the item.
struct PlayPackData {
  int PlayId() const { return type.PlayId; }
  int Category() const { return item->GetCategory(); }

  PlayTypeData type;
  Shared<const PlayItemData> item;
};

// A slot record's flow: the stay at a spot, the walk in or between spots, or the walk out. Each hands over to the
// next, which takes its first step in the same frame; the scene's friends run them (PicnicCharas). True from the
// moment one is set until the last of them has ended.
class CharaFlow {
 public:
  CharaFlow() = default;
  CharaFlow(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  CharaFlow(CharaFlow&&) noexcept = default;
  CharaFlow& operator=(CharaFlow&&) noexcept = default;

  explicit operator bool() const { return runs_ || static_cast<bool>(next_); }

 private:
  friend class PicnicCharas;

  // The one set to go on with, not yet begun.
  Routine next_;
  bool runs_ = false;
};

// One character slot. Shared, with identity: the confirm of the panel swaps the slot fields between records and
// re-sorts the list while routines, the train and balloons still point at them.
struct CharaCtrl {
  // A placed record holds the confirmed character's model.
  bool IsPlaced() const { return bf >= 1 && bf == hid; }

  int no = 0;                   // The slot number from 1.
  int bf = -1;                  // The confirmed character id: 0 empty, -1 a slot beyond the server's list.
  int af = -1;                  // The pending id while the panel edits the slot; equal to bf otherwise.
  Ref<Node> icon;               // The slot's icon.
  const CharaSlotView* slot{};  // Its nodes, which the screens hold; they go with the icon.
  Shared<CharaPackData> chara;  // The owned character of af, or none.
  // The flow (stay, walk or leave) that she follows.
  CharaFlow ctrl;
  // The record's routine of the visit, which runs her flows (the friends' part's).
  RoutineHandle visit;
  Ref<CharaModelHandle> hdl;
  int hid = -1;  // The character whose model hdl holds; -1 without one.
  Pos pos;
  std::int64_t rest = -1;  // Seconds to the next drop shown; -1 to recompute.
  Lock lck = Lock::kOpen;
  Mov mov = Mov::kStay;
  bool fly = false;   // The character uses the flying motions of the home.
  bool hand = false;  // The worn clothes leave the hands unused.
  float fw = 0;       // The fireworks play's countdown.
};

// One play slot.
struct PlayCtrl {
  int no = 0;
  int bf = -1;  // The play id the server holds: 0 empty, -1 a slot beyond the server's list.
  int af = -1;
  Ref<Node> icon;
  const PlaySlotView* slot{};       // Its nodes, which the screens hold.
  Shared<const PlayPackData> play;  // The owned play of af, or none.
  std::int64_t rest = -1;
};

}  // namespace picnic
