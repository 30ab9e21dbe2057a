// PoseMixer: samples clips on one tree of nodes and writes their weighted blend.
#pragma once

#include <deque>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/property.h"

namespace anim {

// A property's rest value is what it held when a clip first took it over. Rest fills in where weights add up to less
// than 1, and comes back when the clips that follow leave the property alone.
class PoseMixer {
 public:
  // For each track of a clip, the channel that it drives, or -1.
  using Binding = std::vector<int>;

  // Reports a track whose node lacks the property.
  Binding Bind(Node& root, const Clip& clip);
  void Add(const Clip& clip, const Binding& binding, float time, float weight);
  // Writes what has been added since the last call.
  void Apply();
  // After a time without clips: where other code has moved what a relative track drives, that place is its new rest.
  void AdoptOutsideMoves();

 private:
  struct Channel {
    Ref<Node> node;
    std::string name;
    Property property;
    std::optional<Vec4> rest;
    bool driven = false;
    bool isRelative = false;
    // As it read after the last write, for a relative one.
    Vec4 written;
    // The blend so far. What cannot be blended follows the heaviest clip.
    Vec4 sum;
    float weight = 0;
    std::string text;
  };

  static Vec4 Sample(const Track& track, float time, const Channel& channel);
  static void Accumulate(Channel& channel, Vec4 value, float weight);
  static void Write(Channel& channel);

  // Writing a property may run hooks that bind further clips, so channels never move.
  std::deque<Channel> channels_;
};

}  // namespace anim
