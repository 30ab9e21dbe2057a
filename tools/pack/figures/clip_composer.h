// Composes a clip from a row of a rig's table of motions.
#pragma once

#include "engine/animation/clip.h"
#include "tools/pack/figures/rig.h"

namespace figures {

anim::ClipData ComposeClip(const Rig& rig, const Yaml& row);

}  // namespace figures
