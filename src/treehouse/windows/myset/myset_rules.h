// The rules of the saved-layouts window: which slots a pass opens, what a locked slot says, and the questions before a
// save or a load.
#pragma once

#include <span>
#include <string>

#include "engine/base/date_time.h"

namespace treehouse {

// Bar 0 is the room as it stands; bars from 1 show the slots of the same ids.
constexpr bool IsMysetLocked(int bar, int extraSlots) { return bar - 1 > extraSlots; }

// A monthly pass as a locked slot names it.
struct MysetPass {
  std::string name;
  int addMysetNum = 0;
  bool onSale = false;
};

// The texts of a locked bar's cover.
struct MysetLockText {
  std::string txt01;
  std::string txt02;
  bool operator==(const MysetLockText&) const = default;
};
// Names the passes that open the bar, and only those on sale, or all passes at once when more than three open it.
MysetLockText LockTextOf(int bar, std::span<const MysetPass> passes);

// "儲存時間：2026/06/10　12:00".
std::string SaveTimeText(DateTime saved);

struct MysetQuestion {
  std::string title;
  std::string message;
  bool operator==(const MysetQuestion&) const = default;
};
// The names are the player's own and are shown as they are typed, never as markup.
// Saving the room, under its name, into a slot that is empty or that holds the layout named `slotName`.
MysetQuestion SaveQuestion(const std::string& houseName, const std::string& slotName, bool overwrite);
MysetQuestion LoadQuestion(const std::string& slotName);

}  // namespace treehouse
