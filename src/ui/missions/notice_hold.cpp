#include "ui/missions/notice_hold.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

REGISTER_COMPONENT(NoticeHold);

namespace {

struct ShownHolds {
  std::vector<const NoticeHold*> holds;
};

std::vector<const NoticeHold*>& Shown() { return World::System<ShownHolds>().holds; }

}  // namespace

bool NoticeHold::AnyShown() { return !Shown().empty(); }

void NoticeHold::OnEnable() { Shown().push_back(this); }

void NoticeHold::OnDisable() { std::erase(Shown(), this); }
