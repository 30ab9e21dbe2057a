// MissionNoticeHold: a room's hold on the mission notices, for as long as the value lives. A room takes one where its
// presentation begins and gives it back by dropping it (`hold = {}`), or with the routine or the object that keeps it,
// however that ends; a moved hold goes on holding in its new place. What the notices do meanwhile is the rule of its
// kind (notice_hold_rules.h).
//
//   MissionNoticeHold hold(NoticeHoldKind::PlayingGachaAuth);
//   gachas.RequestActionPlayGacha(gachaId, gachaType, useItemId);
//
// NoticeHold: while the node that holds it shows, the mission notices wait. It stands on the veil of each window that
// dims the screen: a notice lies above every window, so over an open one it would cover what the window says. It stands
// as well on what covers a whole screen for a while, as the loading screen and the guide's overlay do.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/missions/notice_hold_rules.h"

class NoticeHoldCounts;

class [[nodiscard]] MissionNoticeHold {
 public:
  // Holds nothing.
  MissionNoticeHold() = default;
  explicit MissionNoticeHold(NoticeHoldKind kind);
  MissionNoticeHold(MissionNoticeHold&& other) noexcept;
  MissionNoticeHold& operator=(MissionNoticeHold&& other) noexcept;
  MissionNoticeHold(const MissionNoticeHold&) = delete;
  MissionNoticeHold& operator=(const MissionNoticeHold&) = delete;
  ~MissionNoticeHold();

  explicit operator bool() const { return static_cast<bool>(counts_); }

  // The kinds that the rooms' holds keep in force now.
  static NoticeHolds Taken();

 private:
  void GiveBack();

  // Empty once given back, and once the world that it was taken in has gone.
  Ref<NoticeHoldCounts> counts_;
  NoticeHoldKind kind_ = NoticeHoldKind::Window;
};

class NoticeHold : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  MissionNoticeHold hold_;
};
