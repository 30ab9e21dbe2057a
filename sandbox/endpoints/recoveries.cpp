// Stamina bought back with stones or recovery items, and a quest's daily plays bought back with its key item.
#include "sandbox/rules/recoveries.h"

#include "data/item/item_def.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_quest.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"

namespace sandbox {
namespace {

// Trades items for stamina or for a quest's daily plays. Both handlers finish their checks, then
// charge, and change the player's state last, so a refused request gains nothing.
constexpr int kStaminaCategory = 1;

// Elapsed periods count first, so that the part of a period already begun is kept.
void OnRecovery(Call& call, const RecoveryRequest& request, RecoveryResponse&) {
  Require(request.category == kStaminaCategory, "回復種類不正確");
  const MstAppConfig& config = call.server.master.Rows<MstAppConfig>().at(0);
  RecoverStamina(call);
  int gain = 0;
  // The stones must match the configured price exactly, and they buy one full StaminaLimit
  // whatever that price is.
  if (request.itemId == ItemDef::ITEM_ID_STONE_UNION) {
    Require(request.itemNum == config.staminaStone, "閃亮亮數量不正確");
    gain = StaminaLimit(call);
  } else {
    const MstItemRecovery* item = call.server.master.Find(&MstItemRecovery::id, request.itemId);
    Require(item != nullptr && item->recoveryVal > 0, "這個道具不能回復體力");
    Require(request.itemNum >= kFewestUses && request.itemNum <= kMostRecoveryItems, "道具數量不正確");
    // Items add up by number: 3 of an item worth 20 give a gain of 60.
    gain = item->recoveryVal * request.itemNum;
  }
  Charge(call, request.itemId, request.itemNum);
  PlayerInfo& player = call.GetHoldings().player;
  // The limit passed here is the one from the configuration, not the player's StaminaLimit that
  // sizes the gain from stones.
  player.stamina = RecoveredStaminaBy(player.stamina, gain, config.staminaLimit);
}
SERVE(Recovery);

void OnQuestLimitRecovery(Call& call, const QuestLimitRecoveryRequest& request, QuestLimitRecoveryResponse& response) {
  const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id);
  Require(quest != nullptr, "沒有這個關卡");
  Require(quest->recoveryKeyItemId != 0, "這個關卡不能回復挑戰次數");
  UpdateQuests(call);
  // Looked up after UpdateQuests, so the counts tested and changed below are the refreshed ones.
  Quest* progress = FindProgress(call, request.quest_id);
  Require(progress != nullptr, "關卡尚未開放");
  Require(MayRecoverPlays(RestPlays(quest->limitClearNum, progress->today_clear_num), progress->today_recovery_num,
                          quest->recoveryMaxNum),
          "現在無法回復挑戰次數");
  Charge(call, quest->recoveryKeyItemId, quest->recoveryKeyItemNum);
  // The clears start again from 0 while the recoveries keep counting, which is what lets
  // recoveryMaxNum bound them. After 3 clears and no recovery, the quest stands at 0 clears and 1
  // recovery. The sum that a quest skip takes over the group falls as well.
  progress->today_clear_num = 0;
  response.today_recovery_num = ++progress->today_recovery_num;
}
SERVE(QuestLimitRecovery);

}  // namespace
}  // namespace sandbox
