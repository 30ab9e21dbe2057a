/*
 * Blends the samples of several clips into node properties. Bind gives every track a channel, Add
 * sums weighted values in the channels, and Apply writes the results and clears the sums for the
 * next round. Clips that move the same property share a channel, which also keeps the rest value:
 * what the property held before it was animated. Rest values fill whatever weight the clips leave
 * open.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/node.h"

namespace anim {
namespace {

using Kind = Property::Kind;

Vec4 NumbersOf(const Key& key, Vec4 missing) {
  // One number fills all four parts, while two replace only x and y. Clip has already refused keys
  // of more than four, which would run past the vector here.
  if (key.value.size() == 1) return Vec4(key.value.front());
  std::ranges::copy(key.value, &missing.x);
  return missing;
}

// The last key at or before the time, or else the first.
const Key& KeyAt(const Track& track, float time) {
  // Needs sorted keys and at least one. Of several keys at the same time the last one counts.
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  return next == track.keys.begin() ? *next : *std::prev(next);
}

}  // namespace

PoseMixer::Binding PoseMixer::Bind(Node& root, const Clip& clip) {
  return Select(clip.Tracks(), [&](const Track& track) {
    const Ref<Node> node = track.path.empty() ? Ref(root) : root.Find(EnginePath(track.path));
    if (!node) return -1;
    // Angles blend as the rotations that they stand for.
    const std::string name = track.property == "euler" ? "rotation" : track.property;
    // A channel whose owner has died is not reused, so a replacement on the same node gets a new
    // one. Channels are only appended here, which keeps the numbers in older bindings valid.
    const int known = IndexWhere(channels_, [&](const Channel& channel) {
      return channel.node == node && channel.name == name && channel.property.owner.Alive();
    });
    if (known >= 0) return known;
    std::optional<Property> property = Property::Find(*node, name);
    if (!property) {
      Report(Problem::Kind::kMissingAsset,
             fmt::format("{} has no {} for the clip \"{}\"", node->Path(), name, clip.name));
      return -1;
    }
    channels_.push_back({node, name, std::move(*property)});
    return Count(channels_) - 1;
  });
}

void PoseMixer::Add(const Clip& clip, const Binding& binding, float time, float weight) {
  for (std::size_t index = 0; index < binding.size(); ++index) {
    if (binding[index] < 0) continue;
    Channel& channel = channels_[binding[index]];
    const Track& track = clip.Tracks()[index];
    if (!channel.property.owner.Alive()) continue;
    if (channel.property.kind != Kind::kText) {
      // Read once, before the first write, because later the property holds animated values.
      if (!channel.rest) channel.rest = channel.property.read();
      channel.isRelative = track.relative && channel.property.kind != Kind::kRotation;
      Accumulate(channel, Sample(track, time, channel), weight);
    } else if (weight >= channel.weight) {
      channel.text = KeyAt(track, time).text;
      channel.weight = weight;
    }
  }
}

void PoseMixer::Apply() {
  for (std::size_t index = 0; index < channels_.size(); ++index) Write(channels_[index]);
}

void PoseMixer::AdoptOutsideMoves() {
  for (Channel& channel : channels_) {
    if (!channel.isRelative || !channel.property.owner.Alive()) continue;
    const Vec4 present = channel.property.read();
    // Works part by part: a part that still holds what was written keeps its rest, and a changed
    // one becomes the new rest. With rest (1, 2, 0), written (1, 5, 0) and present (3, 5, 0) the
    // rest becomes (3, 2, 0).
    channel.rest = glm::mix(present, *channel.rest, glm::equal(present, channel.written));
  }
}

Vec4 PoseMixer::Sample(const Track& track, float time, const Channel& channel) {
  const Kind kind = channel.property.kind;
  const bool isEuler = kind == Kind::kRotation && track.property == "euler";
  const Vec4 neutral(kind == Kind::kScale ? 1 : 0);
  // Parts that a key leaves out keep the rest value, or change nothing in a relative track: 0 for
  // offsets, 1 for scale factors.
  const Vec4 missing = track.relative || isEuler ? neutral : *channel.rest;

  const Key& from = KeyAt(track, time);
  Vec4 value = NumbersOf(from, missing);
  // Before the first key and from the last one on, the value is held. In between the next key is
  // later than time, so the span is never 0.
  if (kind != Kind::kStepped && &from != &track.keys.back() && time > from.time) {
    const Key& to = *std::next(&from);
    const float progress = Eased(to.ease, InverseLerp(from.time, to.time, time));
    const Vec4 goal = NumbersOf(to, missing);
    // Euler keys are blended as angles and converted afterwards, so 0 to 360 passes 180 halfway;
    // as rotations the two ends would be the same and nothing would turn.
    value = kind == Kind::kRotation && !isEuler ? ToNumbers(glm::slerp(ToRotation(value), ToRotation(goal), progress))
                                                : value + (goal - value) * progress;
  }
  if (isEuler) value = ToNumbers(FromEuler(value));

  if (!track.relative) return value;
  if (kind == Kind::kRotation) return ToNumbers(ToRotation(*channel.rest) * ToRotation(value));
  // A rest scale of 2 with a factor of 1.5 gives 3; a rest position of 2 with an offset of 1.5
  // gives 3.5.
  return kind == Kind::kScale ? *channel.rest * value : *channel.rest + value;
}

void PoseMixer::Accumulate(Channel& channel, Vec4 value, float weight) {
  if (channel.property.kind == Kind::kStepped) {
    if (weight >= channel.weight) channel.sum = value;
    channel.weight = std::max(channel.weight, weight);
    return;
  }
  // A quaternion and its negative are one rotation, and only the nearer of them blends the short way round.
  const bool opposed = channel.property.kind == Kind::kRotation && glm::dot(channel.sum, value) < 0;
  channel.sum += value * (opposed ? -weight : weight);
  channel.weight += weight;
}

void PoseMixer::Write(Channel& channel) {
  const bool driven = channel.weight > 0;
  const Property& property = channel.property;
  // A channel that has just lost its last clip passes once more, with weight 0, so that its rest
  // value is written back.
  if (!std::exchange(channel.driven, driven) && !driven) return;
  // Clips with a total weight of 0.7 leave 0.3 to the rest value. A driven stepped value skips
  // this, since at weight 0.3 the rest would come in with 0.7 and win.
  if (channel.rest && channel.weight < 1 && (property.kind != Kind::kStepped || !driven)) {
    Accumulate(channel, *channel.rest, 1 - channel.weight);
  }
  // Cleared before the check for a dead owner, so nothing is carried into the next round.
  const float weight = std::exchange(channel.weight, 0);
  const Vec4 sum = std::exchange(channel.sum, Vec4(0));
  if (!property.owner.Alive()) return;
  if (property.kind == Kind::kText) {
    property.writeText(channel.text);
  } else {
    // Totals above 1 are averaged: 10 and 4, both at weight 1, give 7.
    property.write(property.kind == Kind::kStepped ? sum : sum / weight);
    // Read back instead of keeping the computed value, so AdoptOutsideMoves compares with what the
    // property really holds.
    if (channel.isRelative && property.owner.Alive()) channel.written = property.read();
  }
}

}  // namespace anim
