/*
 * Follows the m_recording switch: turning it on prepares and starts the encoder, and Apply then
 * feeds it each picture until the switch, a failed frame or disabling stops it.
 */
#include "core/capture/auth_movie_capture.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(AuthMovieCapture);

namespace {

const std::string kFolder = "../PelkanoArts";

void Check(int result, std::string_view step) {
  // The cast prints the usual hexadecimal form: -2147467259 appears as 80004005.
  if (result < 0) Fail("AuthMovieCapture: {} failed. hr={:08X}", step, static_cast<std::uint32_t>(result));
}

}  // namespace

void AuthMovieCapture::Update() {
  // The new position is stored before any work, so a start that throws is not repeated until the
  // switch is moved again.
  if (std::exchange(recording_, m_recording) == m_recording) return;
  if (!m_recording) return CaptureStop();
  CapturePrepare();
  CaptureStart();
}

void AuthMovieCapture::CapturePrepare() {
  std::filesystem::create_directories(kFolder);
  Check(encoder_.Prepare({.file = kFolder + "/" + filePath, .size = {width, height}}), "Prepare");
  status_ = Status::Initialized;
}

void AuthMovieCapture::CaptureStart() {
  Check(encoder_.Start(), "Start");
  status_ = Status::Started;
}

void AuthMovieCapture::CaptureStop() {
  // Set before the encoder is asked, so no more frames are put even if stopping fails.
  if (status_ != Status::NotInitialized) status_ = Status::Stopped;
  Check(encoder_.Stop(), "Stop");
}

void AuthMovieCapture::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  if (status_ == Status::Started) {
    const auto put = [&] { Check(encoder_.PutFrame(source.ReadPixels()), "PutVideoFrame"); };
    if (!Guarded(put, [this] { return Describe(); })) CaptureStop();
  }
  gfx::Blit(source, destination);
}
