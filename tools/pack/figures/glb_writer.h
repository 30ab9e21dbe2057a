// Writes a figure as a binary glTF file with the nodes, renderers and blend shapes that the client looks for.
#pragma once

#include <string>

#include "tools/pack/figures/figure.h"

namespace figures {

// `rest` is how the figure stands until a clip moves it.
std::string WriteGlb(const Figure& figure, const Pose& rest);

}  // namespace figures
