// What holds the mission notices back, and what each hold does to those that wait and to the one on screen. A hold is
// a battle, its result or a story on screen, one of the five presentations that a screen plays (each named after the
// notices' flag that tells of it: IsPlayingGachaAuth, IsPresentReceiveAuth, IsPhotoGrow, IsWildRelease, IsMiracleUp),
// or a window or panel that lies where the notice would.
#pragma once

#include <cstdint>

#include "core/scene/scene_name.h"
#include "engine/base/enums.h"

NAMED_ENUM(NoticeHoldKind, Scene, PlayingGachaAuth, PresentReceiveAuth, PhotoGrow, WildRelease, MiracleUp, Window);
// Window is the last.
inline constexpr int kNoticeHoldKinds = ToInt(NoticeHoldKind::Window) + 1;

// The kinds of hold in force; a kind held by two rooms at once is in force once.
class NoticeHolds {
 public:
  constexpr NoticeHolds() = default;
  constexpr NoticeHolds(std::initializer_list<NoticeHoldKind> kinds) {
    for (const NoticeHoldKind kind : kinds) bits_ |= Bit(kind);
  }

  constexpr NoticeHolds With(NoticeHoldKind kind) const {
    NoticeHolds holds = *this;
    holds.bits_ |= Bit(kind);
    return holds;
  }
  constexpr bool Has(NoticeHoldKind kind) const { return (bits_ & Bit(kind)) != 0; }
  constexpr bool Any() const { return bits_ != 0; }
  constexpr bool operator==(const NoticeHolds&) const = default;

 private:
  static constexpr std::uint32_t Bit(NoticeHoldKind kind) { return std::uint32_t{1} << ToInt(kind); }
  std::uint32_t bits_ = 0;
};

// The one answer to what the notices do under the holds in force.
struct NoticeTurn {
  // The oldest notice that waits may start.
  bool nextStarts = true;
  // The notice on screen goes at once and waits again at the head of the queue, unless a newer count of its mission
  // already waits: a window has opened where it lies.
  bool shownGivesWay = false;
  // A notice that ends now takes every notice that waits with it: a presentation that notices held back would only
  // cover is not followed by a pile of old counts. A notice that gave way ends too, and goes with them.
  bool endDropsWaiting = false;

  bool operator==(const NoticeTurn&) const = default;
};

NoticeTurn TurnUnder(NoticeHolds holds);

// A battle, its result and a story hold the notices for as long as they are on screen.
bool SceneHoldsNotices(SceneName scene);
