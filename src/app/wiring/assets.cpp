// What earlier rooms ask of the asset facade.
#include "app/wiring.h"
#include "engine/base/diagnostics.h"

namespace {

WIRE_ROOM() {
  Unbuilt("AssetManager");  // Answers SoundAssets (core/sound/sound_manager.h).
}

}  // namespace
