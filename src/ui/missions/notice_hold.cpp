#include "ui/missions/notice_hold.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"

REGISTER_COMPONENT(NoticeHold);
REGISTER_COMPONENT(NoticePlace);

namespace {

template <class Marker>
struct ShownMarkers {
  std::vector<const Marker*> shown;
};

template <class Marker>
std::vector<const Marker*>& Shown() {
  return World::System<ShownMarkers<Marker>>().shown;
}

}  // namespace

bool NoticeHold::AnyShown() { return !Shown<NoticeHold>().empty(); }

void NoticeHold::OnEnable() { Shown<NoticeHold>().push_back(this); }

void NoticeHold::OnDisable() { std::erase(Shown<NoticeHold>(), this); }

std::optional<Rect> NoticePlace::Shown() {
  const std::vector<const NoticePlace*>& places = ::Shown<NoticePlace>();
  if (places.empty()) return std::nullopt;
  return ui::ScreenRect(places.back()->GetNode());
}

void NoticePlace::OnEnable() { ::Shown<NoticePlace>().push_back(this); }

void NoticePlace::OnDisable() { std::erase(::Shown<NoticePlace>(), this); }
