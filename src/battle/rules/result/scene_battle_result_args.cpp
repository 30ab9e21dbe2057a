/*
 * Records levels and experience from the current user data and the deck, replacing whatever an
 * earlier call stored.
 */
#include "battle/rules/result/scene_battle_result_args.h"

#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"

namespace battle {

void SceneBattleResultArgs::RecordStanding() {
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  userLevel = user.level;
  userExp = user.exp;
  charaLevel.clear();
  charaExp.clear();
  kizunaLevel.clear();
  kizunaExp.clear();
  for (const Shared<CharaPackData>& slot : deck.deckData) {
    // Missing, invalid or dataless slots still add zeros, so index 2 means the third slot in all
    // four lists.
    const CharaDynamicData* chara = slot && !slot->IsInvalid() && slot->dynamicData ? &*slot->dynamicData : nullptr;
    charaLevel.push_back(chara ? chara->level : 0);
    charaExp.push_back(chara ? chara->exp : 0);
    kizunaLevel.push_back(chara ? chara->kizunaLevel : 0);
    kizunaExp.push_back(chara ? chara->kizunaExp : 0);
  }
}

}  // namespace battle
