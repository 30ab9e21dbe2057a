// FeatureWindows: what the menu bar and the help button open, or ask, in later rooms; see Upcall.
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/diagnostics.h"

// One interface for each room, so that each is wired in that room's own file.

class StonePurchaseWindow {
 public:
  virtual ~StonePurchaseWindow() = default;
  // On its default tab.
  virtual void Open() { Unbuilt("SelPurchaseStoneWindowCtrl"); }
  // Still open, over the screen that opened it.
  virtual bool isActiveWindow() const { return false; }
};

class NoticeWindow {
 public:
  virtual ~NoticeWindow() = default;
  virtual void Open(const std::string& /*url*/) {}
};

class EventHelpWindows {
 public:
  enum class Panel { kNone, kCharaGrow, kLargeScale, kTower, kCoop, kWildRelease };

  virtual ~EventHelpWindows() = default;
  // OpenHelpWindow of that event panel.
  virtual void Open(Panel /*panel*/, int /*eventId*/) { Unbuilt("SelEventCharaGrowCtrl"); }
};

class LoginBonusReceipt {
 public:
  virtual ~LoginBonusReceipt() = default;
  // When the last login bonus was shown.
  virtual DateTime rcvDate() { return {}; }
};
