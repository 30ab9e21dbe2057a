/*
 * Works purely on names: it picks the body model for a part from the caller's characters, and
 * drops or renames a production's events to suit how it is played.
 */
#include "render/production/auth_request.h"

#include "engine/base/collections.h"

namespace {

constexpr std::string_view kOwnArts = "AT@AT_ART_CH_";
constexpr std::string_view kFriend = "ch_";
// "0001_".
constexpr std::size_t kNumberLength = 5;

// "ch_0001_", which all the costumes of one character share.
std::string_view CharacterOf(std::string_view model) { return model.substr(0, kFriend.size() + kNumberLength); }

}  // namespace

std::string AuthRequest::ModelFor(int position, const std::string& target) const {
  if (charaParams.empty() || !target.starts_with(kFriend)) return target;
  const CharaModelParam* chosen = HasIndex(charaParams, position) ? &charaParams[position] : nullptr;
  if (authName.starts_with(kOwnArts)) {
    const auto* same = FindWhere(charaParams, [&](const CharaModelParam& param) {
      return CharacterOf(param.bodyModelName) == CharacterOf(target);
    });
    // Each substr starts at the underscore before the number, so "AT@AT_ART_CH_0001" and
    // "ch_0001_01" both give "_0001".
    const bool isOwner =
        authName.substr(kOwnArts.size() - 1, kNumberLength) == target.substr(kFriend.size() - 1, kNumberLength);
    // In a character's arts, position counts last: an entry for the same character wins, then the
    // first entry if the part is the owner's. With ch_0007_02 and ch_0001_03 as entries,
    // "ch_0001_01" at position 0 gets ch_0001_03.
    if (same || isOwner) chosen = same ? same : &charaParams.front();
  }
  return chosen && !chosen->bodyModelName.empty() ? chosen->bodyModelName : target;
}

std::vector<anim::ClipEvent> AuthRequest::FilterEvents(std::vector<anim::ClipEvent> events) const {
  const auto isSound = [](const anim::ClipEvent& event) { return event.name == AuthEvent::kSound; };
  // Copied before anything is erased, since erase_if shifts the events while its predicate still
  // needs the full list.
  const std::vector<std::string> cues = Select(Where(events, isSound), &anim::ClipEvent::argument);
  // At full strength a cue "_maxb" replaces its base, and one "_maxa" sounds beside it.
  std::erase_if(events, [&](const anim::ClipEvent& event) {
    const std::string& cue = event.argument;
    return isSound(event) &&
           (isMaxArts ? Contains(cues, cue + "_maxb") : cue.ends_with("_maxa") || cue.ends_with("_maxb"));
  });
  for (anim::ClipEvent& event : events) {
    // Comes after the tests above, which look at how the cue ends.
    if (isQuick && isSound(event)) event.argument += "_quick";
  }
  std::erase_if(events, [this](const anim::ClipEvent& event) {
    return std::ranges::any_of(removeEvents, [&](const anim::ClipEvent& removal) {
      return event.name == removal.name && event.argument.starts_with(removal.argument);
    });
  });
  return events;
}
