// Account: everything the sandbox keeps of one player, with one sub-record for each domain.
//
// It is stored as JSON by field name, so a field may be added without spoiling older state folders.
#pragma once

#include <map>

#include "net/protocol/assets.h"
#include "net/protocol/deck.h"
#include "net/protocol/gacha.h"
#include "net/protocol/helper.h"
#include "net/protocol/home.h"
#include "net/protocol/mission.h"
#include "net/protocol/photo.h"
#include "net/protocol/picnic.h"
#include "net/protocol/player.h"
#include "net/protocol/present.h"
#include "net/protocol/pvp.h"
#include "net/protocol/quest.h"
#include "net/protocol/shop.h"
#include "net/protocol/training.h"
#include "net/protocol/tree_house.h"

namespace sandbox {

using namespace Protocol;

// The requests of one run of the game on one device, from its login (or the registration or the move that put the
// account there) on: each takes the next sequence number, so none is answered twice.
struct Session {
  // The mark of the client's cookie.
  std::string client;
  // The sequence numbers (`_tm_`) of its first and its last request that was answered.
  std::int64_t first = 0;
  std::int64_t last = 0;
  RECORD(client, first, last);
};

struct Identity {
  std::string account_id;
  std::string uuid;
  // The devices that the account has been moved away from.
  std::vector<std::string> superseded_uuids;
  std::string transfer_id;
  std::string password_digest;
  // The latest first.
  std::vector<std::int64_t> login_times;
  // The outside identity that is bound through each login way.
  std::map<int, std::string> bindings;
  // The latest first: the one under way, then a few that ended.
  std::vector<Session> sessions;
  // Every sequence number up to this one was answered or is refused: the last of the sessions no longer kept.
  std::int64_t answered_up_to = 0;
  RECORD(account_id, uuid, superseded_uuids, transfer_id, password_digest, login_times, bindings, sessions,
         answered_up_to);
};

// What an `Assets` record reports: a call answers whatever it changed in here.
struct Holdings {
  PlayerInfo player;
  std::vector<Chara> charas;
  std::vector<Item> items;
  std::vector<Photo> photos;
  std::vector<Accessory> accessories;
  std::vector<MasterSkill> master_skills;
  std::vector<Mission> missions;
  // The last unique id given to a photo or an accessory.
  std::int64_t last_serial = 0;
  RECORD(player, charas, items, photos, accessories, master_skills, missions, last_serial);
};

struct Profile {
  std::vector<int> options;
  std::vector<NewFlg> flags;
  std::int64_t tutorial_finished_at = 0;
  RECORD(options, flags, tutorial_finished_at);
};

struct PartyState {
  std::vector<Decks> decks;
  std::vector<int> board_panels;
  std::vector<MyHelper> loans;
  // Of all the characters, as the client last reported it.
  int total_status = 0;
  RECORD(decks, board_panels, loans, total_status);
};

// A quest's battle whose start's answer never reached the player: its hash, enemies and drops.
struct LostBattle {
  int quest_id = 0;
  QuestStartResponse answer;
  RECORD(quest_id, answer);
};

struct QuestState {
  std::vector<Quest> progress;
  // The start of the day that the daily counts are for.
  std::int64_t day = 0;
  // The hash of the battle that has begun and not ended, or 0.
  std::int64_t running_battle = 0;
  // What that battle was started with: its quest, its party, the drops drawn for it and the stamina it took.
  int running_quest = 0;
  int running_deck = 0;
  std::vector<DrewItem> running_drops;
  int running_stamina = 0;
  // The story-only quest that has begun and not ended, and the hash that its end must bring; 0 for none.
  int started_story = 0;
  std::int64_t started_story_hash = 0;
  // The friend id of the helper whom the running battle borrowed, or 0.
  int running_friend = 0;
  // The continues that the running battle has paid for, by their count.
  int running_continues = 0;
  // Whether a later request of the running battle has come (its resume's check, a continue): the player has had its
  // start. A battle that was never begun is given back what its start took when it is given up.
  bool running_begun = false;
  // The running battle's start and the battle drawn for it (without the answer's assets); and, for each quest, the
  // battle that was given up unbegun, which the next start of the quest gets instead of a new draw, whatever its
  // party, helper and photos: the drops are drawn once for the stamina that the player pays once.
  QuestStartRequest running_start;
  QuestStartResponse running_answer;
  // The party's friends and photos as they stood at the start, by a digest.
  std::string running_party;
  std::vector<LostBattle> lost_battles;
  // The last battle that ended: its hash, quest and end type, and the answer it was given, so that the same end sent
  // again is answered alike and grants nothing more; hash 0 for none.
  std::int64_t ended_battle = 0;
  int ended_quest = 0;
  int ended_type = 0;
  QuestEndResponse ended_answer;
  RECORD(progress, day, running_battle, running_quest, running_deck, running_drops, running_stamina, started_story,
         started_story_hash, running_friend, running_continues, running_begun, running_start, running_answer,
         running_party, lost_battles, ended_battle, ended_quest, ended_type, ended_answer);
};

struct HomeState {
  std::vector<Furniture> furnitures;
  // The latest first visit of a day.
  std::int64_t last_visit = 0;
  // The day that each login bonus has reached.
  std::vector<Bonus> bonuses;
  RouletteData roulette;
  RECORD(furnitures, last_visit, bonuses, roulette);
};

struct MissionState {
  // Apart from the holdings, because the client marks a claim itself and must not hear of it as a change.
  std::vector<AcceptMission> claimed;
  // Made as a long-time player's: she received long ago what her first reported standing had cleared.
  bool long_played = false;
  RECORD(claimed, long_played);
};

struct ShopState {
  std::vector<ShopItemInfo> bought;
  RECORD(bought);
};

// One receipt of the store that the server has accepted, and what it cost.
struct PurchaseRecord {
  std::string transaction_id;
  int product_id = 0;
  int price = 0;
  std::int64_t time = 0;
  RECORD(transaction_id, product_id, price, time);
};

struct PurchaseState {
  std::vector<PurchaseRecord> records;
  RECORD(records);
};

// The draws in a row without a four-star friend, which the gachas of a group count together.
struct GachaCeiling {
  int group_id = 0;
  int count = 0;
  RECORD(group_id, count);
};

// The copies drawn from a box gacha's current box, by prize in master order.
struct GachaBox {
  int gacha_id = 0;
  std::vector<int> drawn;
  RECORD(gacha_id, drawn);
};

struct GachaState {
  std::vector<Gacha> counters;
  std::vector<GachaCeiling> ceilings;
  std::vector<GachaBox> boxes;
  RECORD(counters, ceilings, boxes);
};

// The picnic as of `settled` (milliseconds since 1970): each call first brings it up to its own time.
struct PicnicState {
  static constexpr int kSlots = 5;
  static constexpr int kPlaySlots = 3;
  // A new picnic starts full: eight hours, which nobody uses until a friend is placed.
  static constexpr int kFullEnergy = 8 * 60 * 60;
  std::vector<PicnicChara> charas = std::vector<PicnicChara>(kSlots);
  std::vector<PicnicPlay> plays = std::vector<PicnicPlay>(kPlaySlots);
  int energy = kFullEnergy;
  std::int64_t settled = 0;
  RECORD(charas, plays, energy, settled);
};

// The photo album, by card, and the first-time growth rewards already given.
struct PhotoState {
  // The furthest each card that was ever held has come: its level rank and whether it reached its last level.
  std::vector<PictureBookPhoto> album;
  // The cards that have had their reward for the top level rank, and for the last level.
  std::vector<int> rank_max_rewarded;
  std::vector<int> level_max_rewarded;
  RECORD(album, rank_max_rewarded, level_max_rewarded);
};

// A stamp left in a tree house, kept by its owner (who sent it) and by its sender (to whom).
struct RoomStamp {
  int friend_id = 0;
  int stamp_id = 0;
  std::int64_t time = 0;
  // What it earned its owner, and how the two stood to each other then, as the owner sees it.
  std::int64_t point = 0;
  int follow_status = 0;
  RECORD(friend_id, stamp_id, time, point, follow_status);
};

// The last time that one player looked into another's room.
struct RoomVisit {
  int friend_id = 0;
  std::int64_t time = 0;
  RECORD(friend_id, time);
};

// A saved layout: a copy of the room and its name at the time.
struct SavedLayout {
  int myset_id = 0;
  std::string name;
  std::int64_t update_time = 0;
  std::vector<MasterRoomFurniture> furniture_list;
  RECORD(myset_id, name, update_time, furniture_list);
};

struct TreeHouseState {
  // In the order the client sent them; the entry of index 0 names the tune.
  std::vector<MasterRoomFurniture> furnitures;
  std::vector<MasterRoomChara> charas;
  // A room is public until its owner says otherwise; an empty name is the owner's.
  MasterRoomPublicInfo public_info{.public_type = 2};
  // When the room last changed, which followers see as new.
  std::int64_t update_time = 0;
  std::vector<SavedLayout> mysets;
  // Oldest first: those of the last eight days, and of those not yet looked at, the latest that the window of received
  // stamps shows.
  std::vector<RoomStamp> received;
  std::int64_t unread_stamps = 0;
  // By stamp id, since the room began.
  std::vector<MasterRoomStampPoint> totals;
  // Oldest first, of the last eight days.
  std::vector<RoomStamp> sent;
  std::vector<RoomVisit> visited;
  std::vector<RoomVisit> visitors;
  // The machine: when it was last brought up to date (0 while it has never run), how far the battery being charged
  // has come, and the batteries done and not yet collected.
  std::int64_t machine_checked_at = 0;
  std::int64_t machine_progress = 0;
  int machine_waiting = 0;
  RECORD(furnitures, charas, public_info, update_time, mysets, received, unread_stamps, totals, sent, visited, visitors,
         machine_checked_at, machine_progress, machine_waiting);
};

// What a player has had of the co-op events: the hard quests' windows whose end has been told, and the rewards of
// the hills' levels that have been granted.
struct CoopState {
  struct Window {
    int map_id = 0;
    std::int64_t start = 0;
    RECORD(map_id, start);
  };
  struct Reward {
    int map_id = 0;
    int level = 0;
    int condition = 0;
    RECORD(map_id, level, condition);
  };
  std::vector<Window> reported;
  std::vector<Reward> granted;
  RECORD(reported, granted);
};

// The partner picked in a growth event: when, and the first clear of one of its growth quests since (0 for none).
struct GrowthPick {
  int event_id = 0;
  int chara_id = 0;
  std::int64_t select_time = 0;
  std::int64_t clear_time = 0;
  RECORD(event_id, chara_id, select_time, clear_time);
};

struct EventState {
  std::vector<GrowthPick> growth_picks;
  RECORD(growth_picks);
};

struct TrainingState {
  // The start of the day that the play and recovery counts are for.
  std::int64_t day = 0;
  int today_play_num = 0;
  int today_recovery_num = 0;
  // The run that has begun and not ended: its hash (0 for none), season, server weekday and party.
  std::int64_t running_hash = 0;
  int running_season = 0;
  int running_dayofweek = 0;
  int running_deck = 0;
  // Whether the run's resume has been checked for: the player has had its start.
  bool running_begun = false;
  // The best run of each weekday of each season, with the party that made it.
  std::vector<TrainingScore> best;
  RECORD(day, today_play_num, today_recovery_num, running_hash, running_season, running_dayofweek, running_deck,
         running_begun, best);
};

// When the PelkaStatus ranking that the player is shown last changed, and what it showed then.
struct RankingState {
  std::string pelkastatus_digest;
  std::int64_t pelkastatus_time = 0;
  RECORD(pelkastatus_digest, pelkastatus_time);
};

// One PvP season as the player stands in it.
struct PvpSeason {
  int season_id = 0;
  int points = 0;
  // Wins in a row; losses in a row, for the cheer reward.
  int winning = 0;
  int losing = 0;
  // The challenges in stock at `challenged_at` (milliseconds), which refill from then on.
  int challenges = 0;
  std::int64_t challenged_at = 0;
  int deck_id = 0;
  // The opponents offered now: friend id and difficulty, in the order of the answer.
  std::vector<OppUser> offered;
  // The ranks whose rewards were given.
  std::vector<int> rewarded_ranks;
  // The battle that has begun and not ended: its hash, opponent, difficulty and the challenges it took; 0 for none.
  std::int64_t running_battle = 0;
  int running_opponent = 0;
  int running_difficulty = 0;
  int running_challenges = 0;
  // Whether the battle's resume has been checked for: the player has had its start.
  bool running_begun = false;
  // The last battle that ended and its answer, which the same end sent again gets.
  std::int64_t ended_battle = 0;
  PvPEndResponse ended_answer;
  // The season whose rank this one's points were carried from, with the rank and points held there; told once.
  int reset_from = 0;
  int rank_before = 0;
  int points_before = 0;
  bool reset_told = false;
  // The battles that others fought against the player's party and that are not told yet; the days before
  // `defended_until` (milliseconds, a day's start) have had their attacks from the pool.
  std::vector<PvPDefenseResult> defences;
  std::int64_t defended_until = 0;
  // Battles and wins of the season, for the stories a special season unlocks; whether its streak reward was given.
  int battles = 0;
  int wins = 0;
  bool streak_rewarded = false;
  RECORD(season_id, points, winning, losing, challenges, challenged_at, deck_id, offered, rewarded_ranks,
         running_battle, running_opponent, running_difficulty, running_challenges, running_begun, ended_battle,
         ended_answer, reset_from, rank_before, points_before, reset_told, defences, defended_until, battles, wins,
         streak_rewarded);
};

struct PvpState {
  std::vector<PvpSeason> seasons;
  // The special seasons' effects (stories and voices) released so far.
  std::vector<int> released_specials;
  RECORD(seasons, released_specials);
};

struct Account {
  Identity identity;
  Holdings holdings;
  Profile profile;
  PartyState party;
  QuestState quest;
  HomeState home;
  MissionState mission;
  ShopState shop;
  GachaState gacha;
  PicnicState picnic;
  PurchaseState purchase;
  PhotoState photo;
  TreeHouseState tree_house;
  EventState events;
  TrainingState training;
  // What did not fit into the holdings, waiting to be received.
  std::vector<UserPresent> presents;
  // What was taken out of the box, the newest first.
  std::vector<UserReceiveHistory> received;
  CoopState coop;
  PvpState pvp;
  RankingState ranking;
  RECORD(identity, holdings, profile, party, quest, home, mission, shop, gacha, picnic, purchase, photo, tree_house,
         events, training, presents, received, coop, pvp, ranking);
};

}  // namespace sandbox
