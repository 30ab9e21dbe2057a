#include "ui/missions/notice_hold_rules.h"

namespace {

struct HoldRule {
  NoticeHoldKind kind;
  bool givesWay;
  bool dropsWaiting;
};

// A window lies over the notice's place, so the notice goes at once and comes again after it; the scenes and the
// presentations let the notice on screen end and forget what piled up behind it.
constexpr HoldRule kRules[] = {
    {NoticeHoldKind::Scene, false, true},
    {NoticeHoldKind::PlayingGachaAuth, false, true},
    {NoticeHoldKind::PresentReceiveAuth, false, true},
    {NoticeHoldKind::PhotoGrow, false, true},
    {NoticeHoldKind::WildRelease, false, true},
    {NoticeHoldKind::MiracleUp, false, true},
    {NoticeHoldKind::Window, true, false},
};

}  // namespace

NoticeTurn TurnUnder(NoticeHolds holds) {
  NoticeTurn turn{.nextStarts = !holds.Any()};
  for (const HoldRule& rule : kRules) {
    if (!holds.Has(rule.kind)) continue;
    turn.shownGivesWay = turn.shownGivesWay || rule.givesWay;
    turn.endDropsWaiting = turn.endDropsWaiting || rule.dropsWaiting;
  }
  return turn;
}

bool SceneHoldsNotices(SceneName scene) {
  using enum SceneName;
  return scene == SceneBattle || scene == SceneBattleResult || scene == SceneScenario;
}
