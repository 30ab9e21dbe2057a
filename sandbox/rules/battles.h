// The costs and the spoils of a quest's battle: stamina, the enemies of each wave and what they drop.
#pragma once

#include "data/mst/mst_campaign.h"
#include "data/mst/mst_quest.h"
#include "net/protocol/quest.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// Stamina recovers by one point each `staminaRecoveryTime` seconds up to the rank's limit; what lies above the limit
// stays. Brings the stored value and its time up to `now`; the times and the period are in the same unit.
PlayerInfo RecoveredStamina(PlayerInfo player, int limit, std::int64_t periodPerPoint, std::int64_t now);
void RecoverStamina(Call& call);
// The player's rank's limit, up to which stamina recovers by itself.
int StaminaLimit(Call& call);

// The chapter that the quest's group and map lie in.
const MstQuestChapterData& ChapterOf(Call& call, const MstQuestQuestoneData& quest);

// The stamina that the chapter's running campaign with the highest id takes off, or 0.
int CampaignDiscount(const std::vector<MstQuestCampaignStaminaData>& campaigns, int chapterId, std::int64_t now);
// What the quest costs in stamina, less the chapter's running campaign with the highest id, and never below 0.
int StaminaCost(Call& call, const MstQuestQuestoneData& quest);

// The enemy group of each wave, in wave order, each drawn by its `rate` among the quest's rows for that wave.
std::vector<int> DrawWaves(Call& call, int questId);

// At most one drop for each enemy of those groups, drawn by `rate` from its draw; item -1 is none.
std::vector<DrewItem> DrawDrops(Call& call, const std::vector<int>& enemiesIds);

// A friend's level cap: her rank's, and three more for each release.
int LevelCap(Call& call, const Chara& chara);
// The levels that experience has reached: a friend's level within her rank's cap and its releases (her experience
// stops at the cap), her bond level within the table, and the player's rank.
void RaiseCharaLevels(Call& call, Chara& chara);
// The bond that a clear gives the friend: the quest's, raised by its ratio for the quest's bonus friend (rounded up).
int BondOf(const MstQuestQuestoneData& quest, int charaId);
// The gold, experience and bond of `times` clears, for the player and each friend of the party `deckId` (a helper is
// no member of it); gives what each friend's bond got beyond the quest's own.
std::vector<KizunaBonus> GrantClearRewards(Call& call, const MstQuestQuestoneData& quest, int deckId, int times);
void RaisePlayerRank(Call& call);

// The per cent of `charged` that comes back, rounded down.
int ReturnedStamina(int charged, int ratio);

// A quest's start and end as QuestStart and QuestEnd serve them, for the commands of other battles (a co-op event's).
void StartQuestBattle(Call& call, const QuestStartRequest& request, QuestStartResponse& response);
void EndQuestBattle(Call& call, const QuestEndRequest& request, QuestEndResponse& response);

}  // namespace sandbox
