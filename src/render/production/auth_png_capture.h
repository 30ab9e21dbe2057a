// AuthPngCapture: a developer's recorder, which saves the screen as a numbered PNG file whenever its camera has drawn.
#pragma once

#include <filesystem>

#include "engine/render/post_effect.h"

class AuthPngCapture final : public gfx::PostEffect {
 public:
  // Makes the folder, and starts the numbers over. Picture 0 is never saved.
  void CapturePrepare(const std::filesystem::path& baseFolder = "../PelkanoArts");
  void CaptureStart() { m_capture_ = true; }
  void CaptureStop() { m_capture_ = false; }

  void Apply(gfx::RenderTexture& source, gfx::RenderTexture& destination) override;

  // Only kept: the pictures have the size of the screen.
  int width = 1280;
  int height = 720;
  // From the base folder.
  std::string filePath = "./AuthPngCapture";
  FIELDS(width, height, filePath);

 private:
  Routine OnPostRender();

  std::filesystem::path m_path_;
  int m_frame_ = 0;
  bool m_capture_ = false;
};
