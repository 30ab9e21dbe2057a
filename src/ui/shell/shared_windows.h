// SharedWindows: makes each window that several screens share on first use, in its place among the shell's panels.
//
// Where a window comes from and where it lies is a row of window_places.cpp. Its getter is declared in canvas_manager.h
// and defined beside the window:
//
//   PhotoWindowCtrl& CanvasManager::HdlPhotoWindowCtrl() { return Windows().Get(WindowId::Photo,
//   &PhotoWindowCtrl::Init); }
#pragma once

#include <functional>
#include <map>

#include "engine/base/enums.h"
#include "engine/base/scope_guard.h"
#include "engine/scene/node.h"

NAMED_ENUM(WindowId, None,
           // The shell's own panels, against which windows are placed.
           SystemPanel, TouchMask, MiddleArea, CommonWindow, FadeMask, CharaDeckHolder, OverlayWindowPanel,
           LoadingPanel, MessagePanel,
           // Made with the shell.
           CmnMenu, MissionProgress, ServerConnect, WebView,
           // Made on first use.
           ServerError, LoadAndTips, Help, TutorialMask, Quest, Photo, Follow, GachaInfo, GachaBoxInfo, GachaStepInfo,
           ItemPreset, SetItemDetail, CmnItem, StaminaRecovery, DressUp, ShopWildRelease, PurchaseStone, MonthlyPack,
           MonthlyPackAfter, QuestSkip, SortFilter, FriendsFilter, PhotoFilter, AccessorySort, AccessoryFilter,
           ExchangeWarning, RecommendedDeck, PartyName, UserSkill, TacticsSkillChange, TacticsSkillInfo, PartyCaution,
           OrderCard, TrainingEnemyInfo, BonusPhotoInfo, FeedPage, AccessoryRelease, AccessoryOwnerSetting,
           AccessoryCheck, DetachableAccessory, CharaDeck, DressUpWipe, Chara, ItemDetail, ReleaseCondition,
           SellItemInfo, QuestCountRecovery, EventCoop, TreeHouseFurniture, Accessory, AdvertiseBanner, PurchaseConfirm,
           MonthlyConfirm);

// What a room asks of a window whose class it may not know. A controller derives from it when somebody asks.
class SharedWindow {
 public:
  virtual bool IsWindowOpen() const { return false; }
  // Forgets what it remembers from the screen that is being left.
  virtual void ResetWindow() {}
  // Shuts it, whatever it shows.
  virtual void DismissWindow() {}
  // Before every change of scene: stores what the player has chosen in it.
  virtual void SaveWindow() {}

 protected:
  ~SharedWindow() = default;
};

class SharedWindows {
 public:
  // The window's controller: the T on its node, added when the template has none. `setUp` runs once, with the window
  // in its place; it is a method of T or takes a T&. When that or the making throws, the next call starts anew.
  template <class T, class SetUp>
  T& Get(WindowId id, SetUp setUp) {
    if (const Ref<T> made = Find<T>(id)) return *made;
    ScopeGuard undo([&] { Discard(id); });
    T& window = GetNode(id).GetOrAdd<T>();
    windows_[id].controller = window;
    std::invoke(setUp, window);
    FinishMaking(id);
    undo.Dismiss();
    return window;
  }
  template <class T>
  T& Get(WindowId id) {
    return Get<T>(id, [](T&) {});
  }
  template <class T, class R>
  T& Get(WindowId id, R (T::*setUp)()) {
    return Get<T>(id, [setUp](T& window) { (window.*setUp)(); });
  }
  // For a window without a controller.
  Node& GetNode(WindowId id);

  // These make nothing: a window that has not been made is empty, closed, and needs no resetting.

  template <class T>
  Ref<T> Find(WindowId id) const {
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.controller.As<T>();
  }
  Ref<Node> FindNode(WindowId id) const;
  bool IsOpen(WindowId id) const;
  // Tell(WindowId::Photo, &SharedWindow::ResetWindow)
  void Tell(WindowId id, void (SharedWindow::*message)()) const;

  // Enters one of the shell's own panels.
  void AddPanel(WindowId id, Node& panel) { windows_[id].node = panel; }
  // Moves a window back to the parent and the place that it was made in.
  void PutInPlace(WindowId id);

 private:
  struct Entry {
    Ref<Node> node;
    Ref<Component> controller;
  };

  void FinishMaking(WindowId id);
  void Discard(WindowId id);

  std::map<WindowId, Entry> windows_;
};
