// MovieController: a movie decoder on a node, drawing its frames into the node's raw image as they come.
#pragma once

#include "engine/movie/decoder.h"
#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"

class MovieController final : public Component {
 public:
  // The sound category of the game's music, whose volume the movie's sound follows.
  static inline const std::string kSoundCategory = "BGM";

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { player_.Pause(true); }
  void OnEnable() override { player_.Pause(paused_); }
  void OnDestroy() override { player_.Stop(); }

  movie::Decoder& player() { return player_; }
  // Paused by its owner, as against hidden with its node.
  void SetPaused(bool paused) {
    paused_ = paused;
    player_.Pause(paused);
  }

 private:
  movie::Decoder player_;
  Shared<gfx::Texture> frame_;
  bool paused_ = false;
};
