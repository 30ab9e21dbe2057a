// AuthMovieCapture: a developer's recorder, which puts every picture of the camera on its node into a movie file.
#pragma once

#include <string>

#include "engine/movie/encoder.h"
#include "engine/render/post_effect.h"

// A failure throws in the frame in which it happens, and is not tried again. The movie has no sound.
class AuthMovieCapture final : public gfx::PostEffect {
 public:
  // The encoder answers at once, so the states in between never show.
  MEMBER_ENUM(Status, NotInitialized, Initializing, Initialized, Starting, Started, Stopping, Stopped, Shutdown);

  Status status() const { return status_; }

  void Update() override;
  void OnDisable() override { CaptureStop(); }
  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;

  int width = 1280;
  int height = 720;
  // From the folder "../PelkanoArts".
  std::string filePath = "./AuthMovieCapture.m4v";
  // The switch.
  bool m_recording = false;
  FIELDS(width, height, filePath, m_recording);

 private:
  void CapturePrepare();
  void CaptureStart();
  void CaptureStop();

  movie::Encoder encoder_;
  Status status_ = Status::NotInitialized;
  // The position of the switch that was last acted on.
  bool recording_ = false;
};
