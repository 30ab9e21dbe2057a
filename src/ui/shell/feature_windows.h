// FeatureWindows: what the menu bar and the help button open, or ask, in later rooms; see Upcall.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/diagnostics.h"

// One interface for each room, so that each is wired in that room's own file.

class StonePurchaseWindow {
 public:
  // The tabs, numbered as a product's tabType: 0 shows every product, and any number outside 1 to 4 opens tab 0.
  enum Tab { kAllTab = 0, kLimitedTab = 1, kMonthlyPackTab = 2, kKirakiraTab = 3, kPackTab = 4 };

  virtual ~StonePurchaseWindow() = default;
  // Without the shell there is no window to open.
  virtual void Open(int /*requestOpenTabType*/) {}
  void Open() { Open(kAllTab); }
  // Still open, over the screen that opened it.
  virtual bool IsActiveWindow() const { return false; }
  bool isActiveWindow() const { return IsActiveWindow(); }
  // Called after each purchase that succeeded, in the order added; removed by identity.
  virtual void AddOnSuccessPurchaseListener(Callback<void()> /*listener*/) {}
  virtual void RemoveOnSuccessPurchaseListener(const Callback<void()>& /*listener*/) {}
};

// The two windows of the monthly pass: the pass shop and the status of the pass the player holds.
class MonthlyPackWindows {
 public:
  virtual ~MonthlyPackWindows() = default;
  // The pass shop, which first tells the player when nothing may be bought now.
  // Without the shell there is no window to open; so for the status.
  virtual void OpenShop() {}
  virtual bool IsActiveShop() const { return false; }
  // Called after each pass bought in the shop, in the order added; removed by identity.
  virtual void AddOnSuccessPurchaseListener(Callback<void()> /*listener*/) {}
  virtual void RemoveOnSuccessPurchaseListener(const Callback<void()>& /*listener*/) {}
  // The pass in force, its end and its benefits.
  virtual void OpenStatus() {}
  virtual bool IsActiveStatus() const { return false; }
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
  // OpenHelpWindow of that event panel; without the panels there are no pages to show.
  virtual void Open(Panel /*panel*/, int /*eventId*/) {}
};

class LoginBonusReceipt {
 public:
  virtual ~LoginBonusReceipt() = default;
  // When the last login bonus was shown.
  virtual DateTime rcvDate() { return {}; }
};
