/*
 * Checks a clip at its first use, sorts its keys and events by time and works out a length that
 * was not given.
 */
#include "engine/animation/clip.h"

#include "engine/base/collections.h"
#include "engine/base/error.h"
#include "engine/templates/asset_types.h"

namespace anim {

REGISTER_ASSET_WITH_FIELDS(Clip, "clip");

void Clip::Prepare() const {
  float end = 0;
  for (Track& track : data_.tracks) {
    if (track.keys.empty() || std::ranges::any_of(track.keys, [](const Key& key) { return key.value.size() > 4; })) {
      Fail("the track {} of \"{}\" in the clip \"{}\" needs keys of up to four numbers", track.property, track.path,
           name);
    }
    SortBy(track.keys, [](const Key& key) { return key.time; });
    end = std::max(end, track.keys.back().time);
  }
  SortBy(data_.events, [](const ClipEvent& event) { return event.time; });
  if (!data_.events.empty()) end = std::max(end, data_.events.back().time);
  // A given length stands even if keys lie beyond it; with 0, a last key at 1.5 and a last event
  // at 2 give 2.
  if (data_.length <= 0) data_.length = end;
  // Set last, so a clip that failed throws again at its next use.
  prepared_ = true;
}

}  // namespace anim
