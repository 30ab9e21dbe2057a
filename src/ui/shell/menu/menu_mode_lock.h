// MenuModeLock: the padlock on the button of a mode that a quest unlocks, and the storing of its opening.
#pragma once

#include "data/game_status/user_flag_data.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"

class MarkLockCtrl;
struct QuestOnePackData;

class MenuModeLock : public Tracked {
 public:
  using Mode = DataManagerServerMst::ModeReleaseData::ModeCategory;
  using Flag = UserFlagData::ReleaseMode::LockStatus UserFlagData::ReleaseMode::*;

  // `mark` is the padlock on `button`.
  MenuModeLock(Node& button, MarkLockCtrl& mark, Mode mode, Flag flag);

  // With `readPlayer` it is locked again unless the player has seen it open.
  void Reset(bool readPlayer);
  void Update(bool isMenuOpen);
  bool IsReleased() const { return state_ == State::kReleased; }
  bool IsMarkShown() const;
  // Opens the window that says how to unlock it.
  void Explain() const;

 private:
  enum class State { kReleased, kLocked, kMarkShown, kOpened };

  // Stores that the player has seen it open, once the queue is free.
  Routine StoreRelease();
  std::string UnlockText() const;
  bool IsQuestCleared() const;

  Ref<Node> button_;
  Ref<MarkLockCtrl> mark_;
  Mode mode_;
  Flag flag_;
  Shared<QuestOnePackData> quest_;
  State state_ = State::kReleased;
  RoutineHandle storing_;
  // Last, so that the storing goes first.
  RoutineHost host_;
};
