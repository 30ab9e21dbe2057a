// RestartResolver: settles, once at each start, a battle that was running when the application was closed.
#pragma once

#include <cstdint>
#include <string>

#include "core/scene/scene_name.h"
#include "engine/base/routine.h"

// What the battle scene has stored of its last battle; see Upcall.
class BattleSnapshot {
 public:
  struct Facts {
    // 0 without a usable snapshot, and for a battle that the server never knew.
    std::int64_t hashId = 0;
    bool pvp = false;
    bool training = false;
  };

  virtual ~BattleSnapshot() = default;
  // app/ wires these three to the battle's operations of the same names.
  virtual Facts GetRestart() { return {}; }
  virtual bool IsRestart() { return false; }
  virtual void DeleteRestart() {}
};

class RestartResolver {
 public:
  // Gives SceneBattle to resume, and None otherwise. Before its first window it takes the loading screen and the fade
  // away.
  Task<SceneName> ResolveAction();

 private:
  Routine TellError() const;
  Task<bool> AskToResume() const;
  // Tells the server the choice.
  Routine CommRestart(bool retire) const;

  BattleSnapshot::Facts snapshot_;
  bool answered_ = false;
  // The server says that the battle still runs.
  bool questing_ = false;
  int errorType_ = 0;
};
