/*
 * Keeps a count of the holds of each kind for the current world, so that a kind held by several
 * rooms stays in force until the last lets go. Making a hold adds one, dropping or overwriting it
 * takes one off, and Taken reduces the counts to the kinds above zero.
 */
#include "ui/missions/notice_hold.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

REGISTER_COMPONENT(NoticeHold);

// How many holds of each kind the rooms keep, in this world.
class NoticeHoldCounts : public Tracked {
 public:
  int& Of(NoticeHoldKind kind) { return counts_.at(static_cast<std::size_t>(ToInt(kind))); }

  NoticeHolds Taken() const {
    NoticeHolds holds;
    for (int kind = 0; kind < kNoticeHoldKinds; ++kind) {
      if (counts_.at(static_cast<std::size_t>(kind)) > 0) holds = holds.With(static_cast<NoticeHoldKind>(kind));
    }
    return holds;
  }

 private:
  std::array<int, kNoticeHoldKinds> counts_{};
};

MissionNoticeHold::MissionNoticeHold(NoticeHoldKind kind) : counts_(World::System<NoticeHoldCounts>()), kind_(kind) {
  ++counts_->Of(kind_);
}

MissionNoticeHold::MissionNoticeHold(MissionNoticeHold&& other) noexcept
    : counts_(std::exchange(other.counts_, nullptr)), kind_(other.kind_) {}

MissionNoticeHold& MissionNoticeHold::operator=(MissionNoticeHold&& other) noexcept {
  if (this != &other) {
    // The incoming hold was counted when it was made, before the old one goes back: renewing a
    // Window hold runs 1, 2, 1, so the kind never drops out in between.
    GiveBack();
    counts_ = std::exchange(other.counts_, nullptr);
    kind_ = other.kind_;
  }
  return *this;
}

MissionNoticeHold::~MissionNoticeHold() { GiveBack(); }

void MissionNoticeHold::GiveBack() {
  // A moved-from hold has no counts left, so one taking is not given back twice.
  if (counts_) --counts_->Of(kind_);
  counts_ = nullptr;
}

NoticeHolds MissionNoticeHold::Taken() { return World::System<NoticeHoldCounts>().Taken(); }

void NoticeHold::OnEnable() { hold_ = MissionNoticeHold(NoticeHoldKind::Window); }

void NoticeHold::OnDisable() { hold_ = {}; }
