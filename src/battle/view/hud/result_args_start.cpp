/*
 * Copies what the battle was started with and its decks into the result record, has it record the
 * standing, then resets the fields that the end of the battle fills.
 */
#include "battle/view/hud/result_args_start.h"

#include "battle/flow/battle_setup.h"
#include "battle/rules/state/battle.h"
#include "core/time/time_manager.h"

namespace battle {

void FillResultArgs(SceneBattleResultArgs& result, const BattleSetup& setup, const Battle& battle) {
  // Without battle arguments the record keeps those it has.
  if (setup.battleArgs) result.battleArgs = *setup.battleArgs;
  result.deck = battle.deck;
  // Outside a PvP battle the field is emptied, not filled with a blank deck.
  result.pvpDeck = battle.pvpBattle ? std::optional<DeckInfo>(battle.pvpDeck) : std::nullopt;
  result.quest = setup.quest;
  result.helper = setup.helper;
  result.restart = setup.restart;
  result.debug = setup.debug;
  result.bgm = setup.bgm;
  result.RecordStanding();

  result.isSkip = false;
  result.tryCount = 1;
  result.battleEndStatus = DataManagerQuest::BattleEndStatus::INVALID;
  result.battleMissionStatus.clear();
  result.resultVoiceFirstSheet.clear();
  result.resultVoiceFirst.clear();
  result.resultVoiceFirstLength = 0;
  result.resultVoiceSecondSheet.clear();
  result.resultVoiceSecond.clear();
  result.resultVoiceSecondTime = TimeManager::SystemNow();
}

}  // namespace battle
