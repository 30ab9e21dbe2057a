// Turns SVG text into the picture assets of the client.
#pragma once

#include <array>
#include <string>

#include "tools/pack/converter.h"

struct PictureOptions {
  // Pixels for each design pixel.
  float scale = 2;
  // Left, top, right and bottom of a sprite that is drawn sliced, in design pixels.
  std::array<float, 4> border{};
  // "sprite" or "texture". By default a path under "Texture2D/" is a texture and any other a sprite.
  std::string as;
};

// Throws for text that is no SVG with a width and a height.
std::string SvgToPng(const std::string& path, const std::string& svg, float scale);
void AddPicture(Job& job, const std::string& path, const std::string& svg, const PictureOptions& options = {});
