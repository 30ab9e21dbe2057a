// The scenes of PvP.
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "data/scene_args/scene_pvp_args.h"
#include "pvp/lobby/pvp_rank_up.h"
#include "pvp/lobby/scene_pvp.h"
#include "pvp/lobby/scene_pvp_deck.h"
#include "ui/shell/pvp_rank_up.h"

namespace {

class LobbyRankUp final : public PvpRankUp {
 public:
  Routine RankUpEvent(int pvpSeasonId, int befPvpPoint, int nowPvpPoint) override {
    // The pvp:: qualifier is needed: a bare RankUpEvent would find this method first and call
    // itself without end. The routine is returned without being awaited here, so it is the caller
    // who waits on it.
    return pvp::RankUpEvent(pvpSeasonId, befPvpPoint, nowPvpPoint);
  }
};

WIRE_ROOM() {
  Upcall<PvpRankUp>::Wire<LobbyRankUp>();
  SceneTable::Current().Add<ScenePvp, ScenePvpArgs>(SceneName::ScenePvp);
  SceneTable::Current().Add<ScenePvpDeck, ScenePvpDeckArgs>(SceneName::ScenePvpDeck);
}

}  // namespace
