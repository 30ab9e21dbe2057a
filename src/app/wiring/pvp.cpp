// The scenes of PvP.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "data/scene_args/scene_pvp_args.h"
#include "pvp/lobby/scene_pvp.h"
#include "pvp/lobby/scene_pvp_deck.h"

namespace {

WIRE_ROOM() {
  SceneTable::Current().Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
  SceneTable::Current().Add<ScenePvpDeck, ScenePvpDeckArgs>(SceneName::ScenePvpDeck);
}

}  // namespace
