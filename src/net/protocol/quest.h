// Commands for quest progress, and starting, ending, skipping and resuming a quest.
#pragma once

#include "net/protocol/assets.h"
#include "net/protocol/endpoint.h"

namespace ORVFW::HttpRequest::Protocol {

// Takes a quest through its life: listing progress, opening it, starting, ending, skipping or
// resuming. A start answer supplies a hash_id, which the end request and the resume check have
// fields for. This record is the progress row shared by the list, end, skip and open answers, so a
// field added to it reaches all four. Skipping brings progress and drops back in a single answer,
// with no separate end call.
struct Quest {
  int quest_id = 0;
  // Test single bits, not the whole value: 5 is binary 101, so two missions are achieved and the
  // one between them is not.
  int eval = 0;  // One bit for each battle mission achieved.
  int clear_num = 0;
  int play_num = 0;
  int today_clear_num = 0;
  std::int64_t first_clear_time = 0;
  int today_recovery_num = 0;
  int open_key_flag = 0;
  RECORD(quest_id, eval, clear_num, play_num, today_clear_num, first_clear_time, today_recovery_num, open_key_flag);
};

struct DrewItem {
  int enemy_id = 0;
  int item_id = 0;
  int item_num = 0;
  int photobonus_num = 0;
  int campaignbonus_num = 0;
  int drop_type = 0;
  RECORD(enemy_id, item_id, item_num, photobonus_num, campaignbonus_num, drop_type);
};

// Also used by the PvP end answer, so keep its fields suited to both kinds of battle.
struct KizunaBonus {
  int chara_id = 0;
  int bonus_point = 0;
  int chara_bonus_point = 0;
  RECORD(chara_id, bonus_point, chara_bonus_point);
};

struct QuestRequest : Request {
  int quest_type = 0;
  REQUEST_RECORD(quest_type);
};

struct QuestResponse : Response {
  std::vector<Quest> quests;
  DERIVED_RECORD(Response, quests);
};

struct QuestStartRequest : Request {
  int quest_id = 0;
  int deck_id = 0;
  int friend_id = 0;
  int helper_chara_id = 0;
  int pelkastatus = 0;
  // Photo ids are 64-bit, unlike the int ids before them. The capital L is part of the JSON key.
  std::vector<std::int64_t> photo_id_List;
  REQUEST_RECORD(quest_id, deck_id, friend_id, helper_chara_id, pelkastatus, photo_id_List);
};

struct QuestStartResponse : Response {
  Assets assets;
  std::int64_t hash_id = 0;
  // Drops arrive with the start answer, before the battle is played, and enemy_id ties a row to an
  // enemy.
  std::vector<DrewItem> drew_items;
  std::int64_t start_time = 0;
  std::vector<int> enemies;
  DERIVED_RECORD(Response, assets, hash_id, drew_items, start_time, enemies);
};

struct QuestEndRequest : Request {
  int quest_id = 0;
  // The default 0 is none of the four outcomes, so this must be set explicitly. A continue is also
  // reported through this request, so sending it does not by itself mean that the quest is over.
  int end_type = 0;  // 1 clear, 2 defeat, 3 retire, 4 continue.
  int eval = 0;
  int turn_num = 0;
  std::int64_t hash_id = 0;
  int arrival_wave = 0;
  int continue_cnt = 0;
  int okawari_cnt = 0;
  int maxChain_num = 0;
  int chain_cnt = 0;
  int max_damage = 0;
  REQUEST_RECORD(quest_id, end_type, eval, turn_num, hash_id, arrival_wave, continue_cnt, okawari_cnt, maxChain_num,
                 chain_cnt, max_damage);
};

struct QuestEndResponse : Response {
  Assets assets;
  int result_quest = 0;
  std::vector<Quest> quests;
  int chara_scenario = 0;
  int item_presentbox = 0;
  std::vector<DrewItem> drew_items;
  std::vector<KizunaBonus> kizuna_bonuspoint;
  DERIVED_RECORD(Response, assets, result_quest, quests, chara_scenario, item_presentbox, drew_items,
                 kizuna_bonuspoint);
};

struct QuestSkipRequest : Request {
  int quest_id = 0;
  int deck_id = 0;
  int friend_id = 0;
  // Sits between friend_id and pelkastatus, both ints, so check the argument order when calling
  // Create.
  int skip_num = 0;
  int pelkastatus = 0;
  REQUEST_RECORD(quest_id, deck_id, friend_id, skip_num, pelkastatus);
};

struct QuestSkipResponse : Response {
  Assets assets;
  std::vector<Quest> quests;
  std::int64_t hash_id = 0;
  std::vector<DrewItem> drew_items;
  std::int64_t start_time = 0;
  DERIVED_RECORD(Response, assets, quests, hash_id, drew_items, start_time);
};

struct QuestLimitRecoveryRequest : Request {
  int quest_id = 0;
  REQUEST_RECORD(quest_id);
};

struct QuestLimitRecoveryResponse : Response {
  Assets assets;
  // Only the counter comes back, without a quest id. Find the stored Quest row by the quest_id
  // that was sent and update its field of the same name.
  int today_recovery_num = 0;
  DERIVED_RECORD(Response, assets, today_recovery_num);
};

struct QuestOpenRequest : Request {
  int quest_id = 0;
  REQUEST_RECORD(quest_id);
};

struct QuestOpenResponse : Response {
  Assets assets;
  // A single row, not a list as in the other answers. The spelling is the JSON key, so renaming
  // the field alone would stop the value from being read.
  Quest oepn_quest;
  DERIVED_RECORD(Response, assets, oepn_quest);
};

struct QuestReStartCheckRequest : Request {
  // The hash_id kept from the interrupted start. Without it the client has nothing to name that
  // attempt with.
  std::int64_t hash_id = 0;
  REQUEST_RECORD(hash_id);
};

struct QuestReStartCheckResponse : Response {
  int error_type = 0;
  int questing = 0;
  DERIVED_RECORD(Response, error_type, questing);
};

struct QuestReStartRequest : Request {
  // No quest or hash_id is sent here; only the account in the base request links the call to a
  // player.
  int restart_type = 0;
  REQUEST_RECORD(restart_type);
};

// Has no fields of its own, so data needed to continue must come from what the client already
// holds.
struct QuestReStartResponse : Response {};

struct StorySkipRequest : Request {
  int quest_id = 0;
  int story_type = 0;
  REQUEST_RECORD(quest_id, story_type);
};

struct StorySkipResponse : Response {};

}  // namespace ORVFW::HttpRequest::Protocol

PROTOCOL_COMMAND(Quest, .url = "Quest.do");
PROTOCOL_COMMAND(QuestStart, .url = "QuestStart.do");
PROTOCOL_COMMAND(QuestEnd, .url = "QuestEnd.do");
PROTOCOL_COMMAND(QuestSkip, .url = "QuestSkip.do");
PROTOCOL_COMMAND(QuestLimitRecovery, .url = "QuestLimitRecovery.do");
PROTOCOL_COMMAND(QuestOpen, .url = "QuestOpen.do");
PROTOCOL_COMMAND(QuestReStartCheck, .url = "QuestReStartCheck.do");
PROTOCOL_COMMAND(QuestReStart, .url = "QuestReStart.do");
PROTOCOL_COMMAND(StorySkip, .url = "StorySkip.do");
