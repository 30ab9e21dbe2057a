#include "battle/view/hud/result_args_start.h"

#include "battle/flow/battle_setup.h"
#include "battle/rules/state/battle.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"

namespace battle {

void FillResultArgs(SceneBattleResultArgs& result, const BattleSetup& setup, const Battle& battle) {
  if (setup.battleArgs) result.battleArgs = *setup.battleArgs;
  result.deck = battle.deck;
  result.pvpDeck = battle.pvpBattle ? std::optional<DeckInfo>(battle.pvpDeck) : std::nullopt;
  result.quest = setup.quest;
  result.helper = setup.helper;
  result.restart = setup.restart;
  result.debug = setup.debug;

  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  result.userLevel = user.level;
  result.userExp = user.exp;
  result.charaLevel.clear();
  result.charaExp.clear();
  result.kizunaLevel.clear();
  result.kizunaExp.clear();
  for (const Shared<CharaPackData>& slot : battle.deck.deckData) {
    const CharaDynamicData* chara = slot && !slot->IsInvalid() && slot->dynamicData ? &*slot->dynamicData : nullptr;
    result.charaLevel.push_back(chara ? chara->level : 0);
    result.charaExp.push_back(chara ? chara->exp : 0);
    result.kizunaLevel.push_back(chara ? chara->kizunaLevel : 0);
    result.kizunaExp.push_back(chara ? chara->kizunaExp : 0);
  }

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
