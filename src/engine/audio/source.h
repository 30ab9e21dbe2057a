// Source and Listener: where in the scene sounds are made and heard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace audio {

// Plays the cues of one sheet, any number at a time. They stop when it is destroyed.
class Source final : public Component {
 public:
  Playback Play(std::string_view cue);
  void Stop();
  void SetRandomSeed(int seed) { random_ = SeededRandom(seed); }
  RandomSource& Random() { return random_; }

  void OnDestroy() override { Stop(); }

  std::string sheetName;
  bool loop = false;
  // Pans by the node's place, and fades from full at the least distance to silence at the greatest.
  bool use3d = false;
  float minDistance = 0;
  float maxDistance = 0;
  FIELDS(sheetName, loop, use3d, minDistance, maxDistance);

 private:
  SeededRandom random_{1};
  std::vector<Playback> started_;
};

// The one enabled last hears. Without any, no sound has a place.
class Listener final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace audio
