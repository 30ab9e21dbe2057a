#include "battle/result/scene_battle_result.h"

#include "battle/result/bond_window.h"
#include "battle/result/other_boards.h"
#include "battle/result/party_rows.h"
#include "battle/result/quest_board.h"
#include "battle/result/rematch.h"
#include "battle/result/result_exit.h"
#include "battle/result/result_field.h"
#include "battle/result/result_panels.h"
#include "battle/result/result_screen.h"
#include "battle/result/result_sound.h"
#include "battle/result/result_taps.h"
#include "core/scene/frame_step.h"

namespace battle {

using namespace result;

// The screen comes first, so that it outlives every part that shares it; the panels next, since every other part
// binds its listeners and icons to them as it is made.
struct SceneBattleResult::Parts {
  Parts()
      : panels(screen),
        others(screen, rows, bond),
        taps(screen),
        rematch(screen),
        quest(screen, rows, bond, rematch),
        sound(screen),
        field(screen),
        rows(screen),
        bond(screen),
        exit(screen, rematch),
        nowhere({&exit, &ResultExit::GoHomeWithoutResult}),
        tapRead({&taps, &ResultTaps::Forget}) {}

  ResultScreen screen;
  ResultPanels panels;
  OtherBoards others;
  ResultTaps taps;
  Rematch rematch;
  QuestBoard quest;
  ResultSound sound;
  ResultField field;
  PartyRows rows;
  BondWindow bond;
  ResultExit exit;
  FrameStep nowhere;
  FrameStep tapRead;
};

SceneBattleResult::SceneBattleResult() = default;
SceneBattleResult::~SceneBattleResult() = default;

const ResultState& SceneBattleResult::State() const { return parts_->screen.s; }

void SceneBattleResult::CreateParts() {
  Parts& p = MakeParts<Parts>();
  parts_ = &p;
  // A result enters in the order of its screen: the field and its sounds, the panels as they stood, then the boards,
  // whose party rows and offers follow the rematch's price and the bond window's preview.
  AddToWalk(ScenePhase::kVisit, {p.field, p.sound, p.panels, p.rematch, p.others, p.bond, p.rows, p.quest});
  // The board in use reads the frame's tap; the way out waits for a rematch, whose sequence steps after it.
  AddToWalk(ScenePhase::kFrame,
            {p.nowhere, p.field, p.sound, p.taps, p.quest, p.others, p.tapRead, p.exit, p.screen.flows});
  AddToWalk(ScenePhase::kLeave, {p.sound, p.quest, p.bond, p.panels, p.field, p.screen.flows});
}

void SceneBattleResult::OnEnter(const Shared<SceneArgs>& args) {
  ResultScreen& screen = parts_->screen;
  screen.s = {};
  screen.s.resultArgs = args.As<Args>();
}

}  // namespace battle
