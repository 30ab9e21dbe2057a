/*
 * Passes the picture on unchanged and, while recording is on, saves the screen once the frame has
 * ended.
 */
#include "render/production/auth_png_capture.h"

#include "engine/base/waits.h"
#include "engine/render/display.h"

REGISTER_COMPONENT(AuthPngCapture);

void AuthPngCapture::CapturePrepare(const std::filesystem::path& baseFolder) {
  m_path_ = (baseFolder / filePath).lexically_normal();
  std::filesystem::create_directories(m_path_);
  m_frame_ = 0;
  m_capture_ = false;
}

void AuthPngCapture::Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) {
  source.CopyTo(destination);
  StartRoutine(OnPostRender());
}

Routine AuthPngCapture::OnPostRender() {
  co_await EndOfFrame();
  // Tested after the wait, so a CaptureStop later in the same frame still prevents the picture.
  if (!m_capture_) co_return;
  if (m_frame_ > 0) gfx::Display::Get().SavePng(m_path_ / fmt::format("{:05}.png", m_frame_));
  ++m_frame_;
}
