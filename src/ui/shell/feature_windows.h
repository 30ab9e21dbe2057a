// FeatureWindows: what the menu bar and the help button open, or ask, in later rooms; see Upcall.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/diagnostics.h"

// One interface for each room, so that each is wired in that room's own file.

class StonePurchaseWindow {
 public:
  // The tab that it opens on: 1 to 4 are the shop's own tabs, any other value the default.
  enum class Tab { Invalid = 0, Limited = 1 };

  virtual ~StonePurchaseWindow() = default;
  // On its default tab.
  virtual void Open() { Unbuilt("SelPurchaseStoneWindowCtrl"); }
  virtual void Open(Tab /*tab*/) { Open(); }
  // Still open, over the screen that opened it.
  virtual bool isActiveWindow() const { return false; }
  bool IsActiveWindow() const { return isActiveWindow(); }
  // Told after every purchase, while the opener shows.
  virtual void AddOnSuccessPurchaseListener(Callback<> /*listener*/) {}
  virtual void RemoveOnSuccessPurchaseListener(const Callback<>& /*listener*/) {}
};

// The monthly pass's window, as the gacha screen reaches it.
class MonthlyPackWindow {
 public:
  virtual ~MonthlyPackWindow() = default;
  virtual void Open() { Unbuilt("SelMonthlyPackWindowCtrl"); }
  virtual bool IsActiveWindow() const { return false; }
  // Told after every purchase of a pass, while the opener shows.
  virtual void AddOnSuccessPurchaseListener(Callback<> /*listener*/) {}
  virtual void RemoveOnSuccessPurchaseListener(const Callback<>& /*listener*/) {}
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
