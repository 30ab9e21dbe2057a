// MoviePlayer: plays one movie of the asset catalogue on the raw image of its node: it fetches the file, plays it
// once or in a loop, seeks, and tells whether a pointer is down on the picture.
//
//   MoviePlayer::Play(picture, "OpeningMovie_M", false);
//   ...each frame, until it turns false:
//   MoviePlayer::Playing(picture);
//
// A caller ends a movie by hiding or destroying the node.
#pragma once

#include <string>

#include "engine/ui/pointer_event.h"
#include "engine/ui/raw_image.h"
#include "ui/movie/movie_controller.h"

class MoviePlayer final : public Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
 public:
  MEMBER_ENUM(STEP, IDLE, LOAD, PLAY, SEEK);

  // Each takes the node that carries the picture; without a player on it they do nothing, or give false or 0.

  // Adds a player when the node has none. The request is taken in the player's next frame, and replaces a movie
  // that loads or plays.
  static void Play(const Ref<Node>& obj, const std::string& mov, bool lp);
  // From the request on, until the movie has ended, failed or been replaced.
  static bool Playing(const Ref<Node>& obj);
  static bool Loading(const Ref<Node>& obj);
  static void Pause(const Ref<Node>& obj, bool sw);
  // The play position from 0 to 1.
  static float GetTime(const Ref<Node>& obj);
  static void SetTime(const Ref<Node>& obj, float time);
  // A pointer is down on the picture.
  static bool Touch(const Ref<Node>& obj);

  void play(const std::string& mov, bool lp);
  bool playing() const { return !movie.empty() || step != STEP::IDLE; }
  bool loading() const { return step == STEP::LOAD; }
  // 0 until the movie plays and its length is known.
  float time();
  // Only while it plays with a known length and no seek is pending; it goes on from that frame.
  void time(float value);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const ui::PointerEvent& /*event*/) override { touch = true; }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { touch = false; }

  // The asset folder of movies, and where their files lie in the cache.
  static inline const std::string kFolder = "Movie/";

  Ref<ui::RawImage> img;
  Ref<MovieController> player;
  std::string movie;
  bool loop = false;
  STEP step = STEP::IDLE;
  std::string path;
  int seek = -1;
  int length = 0;
  bool touch = false;

 private:
  void SetOpaque(bool opaque);
  void UpdateIdle();
  void UpdateLoad();
  void UpdatePlay();
  void UpdateSeek();
  void StopAndIdle();
};
