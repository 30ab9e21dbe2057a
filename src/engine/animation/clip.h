// Clip: how the properties of a tree of nodes change over time, and the events on the way.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/asset.h"
#include "engine/base/record.h"

namespace anim {

struct Key {
  float time = 0;
  // One to four numbers; a single one serves every part of a vector. A flag is 0 or 1.
  std::vector<float> value;
  // How the value comes here from the key before.
  Ease ease = Ease::kLinear;
  // The value, for a text field.
  std::string text;
  RECORD(time, value, ease, text);
};

// The properties:
//   position, euler, scale, rotation (x, y, z, w), active      the node's own, local
//   anchoredPosition, sizeDelta, anchorMin, anchorMax, pivot    its rectangle's
//   blend.NAME, material.NAME                                   its renderer's blend shape (0 to 100) or material
//   Component.field, Component.record.field, Component.enabled  any listed number, flag, vector, colour or text
// A last .x, .y, .z, .w or .r, .g, .b, .a picks one part. Flags, whole numbers and texts change in steps.
struct Track {
  // From the animator's node; empty for that node. A track whose node is missing does nothing.
  std::string path;
  std::string property;
  // By rising time.
  std::vector<Key> keys;
  // The keys are offsets from the value that the property had before it was animated; for a scale, factors.
  bool relative = false;
  RECORD(path, property, keys, relative);
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;
  RECORD(time, name, argument);
};

struct ClipData {
  // In seconds; 0 for up to the last key or event.
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  RECORD(length, loop, tracks, events);
};

// Stored as the JSON of its ClipData. Its first use puts keys and events in order, and throws for a track without keys
// or a key of more than four numbers.
class Clip final : public Asset {
 public:
  Clip() = default;
  explicit Clip(ClipData data) : data_(std::move(data)) {}

  float Length() const { return Data().length; }
  bool Loops() const { return data_.loop; }
  const std::vector<Track>& Tracks() const { return Data().tracks; }
  const std::vector<ClipEvent>& Events() const { return Data().events; }

  template <class List>
  auto ListFields(List& list) {
    data_.ListFields(list);
    return this;
  }

 private:
  const ClipData& Data() const {
    if (!prepared_) Prepare();
    return data_;
  }
  void Prepare() const;

  mutable ClipData data_;
  mutable bool prepared_ = false;
};

}  // namespace anim
