// A co-op event's shared hills, and the battles that raise them.
#include "sandbox/rules/coop.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/mst/mst_event.h"
#include "data/mst/mst_quest.h"
#include "net/protocol/event.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/quests.h"

namespace sandbox {
namespace {

using namespace coop;

constexpr int kCoopCategory = 6;
// A request with this map_id asks for the whole event.
constexpr int kAllMaps = 0;
constexpr int kHardGroup = 102;
constexpr int kEndTypeClear = 1;
// A clear's points for each step of the quest's difficulty.
constexpr int kPointsPerDifficulty = 100;
// The ticker shows the gains of the last hour, three at most.
constexpr std::int64_t kTickerWindow = 3'600'000;
constexpr int kTickerLines = 3;
// Bounds the player gains stored with the event; the oldest goes when one more arrives.
constexpr int kKeptGains = 20;

// A co-op battle's request or answer as a quest's, or the other way: they share their fields' names.
template <class To, class From>
To Converted(const From& from) {
  // The fields travel by name through JSON, so renaming one on only one side breaks the pairing.
  return FromJson<To>(ToJson(from));
}

const MstEventData& CoopEventOf(Call& call, int eventId) {
  const MstEventData* event = call.server.master.Find(&MstEventData::eventId, eventId);
  Require(event != nullptr && event->eventCategory == kCoopCategory, "沒有這個合作活動");
  // The period includes its start and excludes its end, as do the hard quest windows.
  Require(call.now >= event->startDatetime && call.now < event->endDatetime, "活動不在舉辦期間");
  return *event;
}

// The chapter's maps, ascending: the six colour maps, then the bonus map.
std::vector<int> MapsOf(Call& call, const MstEventData& event) {
  std::vector<int> ids =
      Select(call.server.master.All(&MstQuestMapData::chapterId, event.eventChapterId), &MstQuestMapData::mapId);
  // The order gives each map its index, which PoolPoints takes and which separates the colour
  // maps, below kColourMaps, from the bonus map.
  std::ranges::sort(ids);
  return ids;
}

std::vector<MstEventCoopConditionData> ConditionsOf(Call& call, const MstEventData& event) {
  return call.server.master.All(&MstEventCoopConditionData::eventId, event.eventId);
}

std::vector<MstEventCoopHardQuestData> HardWindowsOf(Call& call, int mapId) {
  return call.server.master.All(&MstEventCoopHardQuestData::questMapId, mapId);
}

// Gives a copy of the event's shared state. Callers advance it, use it and must then call
// SaveWorld, since nothing done to the copy is kept otherwise.
CoopWorld LoadWorld(Call& call, const MstEventData& event) {
  // Every player's calls change it: they do so in turn.
  call.Hold(fmt::format("co-op event {}", event.eventId));
  if (const std::optional<std::string> stored = call.server.accounts.FindCoopEvent(event.eventId)) {
    return FromJson<CoopWorld>(*stored);
  }
  // The first call of an event builds its state here. checked starts at the event's start, so the
  // next Advance works through every ranking hour and reset since then.
  CoopWorld world{.event_id = event.eventId, .checked = event.startDatetime};
  const std::vector<int> maps = MapsOf(call, event);
  // Only the colour maps get a state. The bonus map has no level or points, so a search for it in
  // world.maps finds nothing.
  for (int index = 0; index < kColourMaps && index < Count(maps); ++index) {
    world.maps.push_back(
        {.map_id = maps.at(index), .level = std::max(1, event.coopStartLevel), .level_start = event.startDatetime});
  }
  return world;
}

void SaveWorld(Call& call, const CoopWorld& world) { call.server.accounts.PutCoopEvent(world.event_id, ToJson(world)); }

// The pool's players who play the co-op events, in its order: a member's place among them paces her points.
int CoopMemberCount(Call& call) { return static_cast<int>(std::ranges::count_if(PoolTable(call), &PoolPlayer::coop)); }

std::vector<const Account*> ReadCoopPool(Call& call) {
  std::vector<const Account*> members;
  const std::vector<const Account*> pool = ReadHelperPool(call);
  for (int index = 0; index < Count(pool); ++index) {
    // Entry i of the helper pool is taken to be row i of PoolTable, so the two must keep the same
    // order. The index in the filtered list is then the member number that PoolTotal counts
    // through.
    if (PoolTable(call).at(index).coop) members.push_back(pool.at(index));
  }
  return members;
}

std::int64_t PoolTotal(Call& call, int mapIndex, const CoopMap& map, std::int64_t time) {
  std::int64_t total = 0;
  for (int member = 0; member < CoopMemberCount(call); ++member) {
    // The pool's points are never stored but computed from the time since the level began. A new
    // level_start is therefore enough to set them back.
    total += PoolPoints(mapIndex, member, time - map.level_start);
  }
  return total;
}

std::int64_t TotalAt(Call& call, int mapIndex, const CoopMap& map, std::int64_t time) {
  std::int64_t total = PoolTotal(call, mapIndex, map, time);
  // Only the pool's share depends on time; the players' stored points count in full. This holds
  // because AddPoints advances the world before adding, so at each reset that Advance examines,
  // the stored points were all earned earlier.
  for (const CoopPoints& player : map.players) total += player.points;
  return total;
}

bool IsClearAt(Call& call, const MstEventData& event, int mapIndex, const CoopMap& map, std::int64_t time) {
  // If the conditions give no release points for this level, the hill never counts as clear and
  // stays where it is.
  const std::optional<std::int64_t> release = ReleasePoints(ConditionsOf(call, event), map.map_id, map.level);
  return release && TotalAt(call, mapIndex, map, time) >= *release;
}

void TakeRankings(CoopWorld& world, std::int64_t after, std::int64_t until) {
  for (const std::int64_t time : RankingTimes(after, until)) {
    for (CoopMap& map : world.maps) {
      // A ranking hour at or before the level's start belongs to no time in this level, so it is
      // skipped.
      if (time <= map.level_start) continue;
      // The snapshot copies the players' points as they stand. The pool's are left out, because
      // RankingOf can work them out for any time.
      map.rankings.push_back({.target_time = time, .players = map.players});
      if (Count(map.rankings) > kListedRankings) map.rankings.erase(map.rankings.begin());
    }
  }
}

// Brings the hills up to the call's time: the rankings of each fixed hour, and at each reset a cleared hill's next
// level, in the order in which they came.
void Advance(Call& call, const MstEventData& event, CoopWorld& world) {
  std::int64_t time = world.checked;
  // Resets are handled one by one, so a hill can gain several levels in a single call after a long
  // pause. Each level is then judged only on the points gathered since its own start.
  while (const std::optional<std::int64_t> reset = NextReset(time, call.now, event.resetTime)) {
    // Rankings come before the level change, so that clearing is judged and the hill replaced with
    // every hour up to the reset already dealt with.
    TakeRankings(world, time, *reset);
    for (int index = 0; index < Count(world.maps); ++index) {
      CoopMap& map = world.maps.at(index);
      // Clearing is judged at the reset's time and not at the call's, so points the pool gains
      // after the reset do not lift the hill early.
      if (!IsClearAt(call, event, index, map, *reset)) continue;
      // The players' points and the rankings are left out and so start empty. The hard clears are
      // carried over because they belong to a window's start, not to a level.
      map = {.map_id = map.map_id, .level = map.level + 1, .level_start = *reset, .hard_clears = map.hard_clears};
    }
    time = *reset;
  }
  // The hours between the last reset and now, which the loop has not covered.
  TakeRankings(world, time, call.now);
  // checked never moves back, so hours and resets already dealt with are not processed again.
  world.checked = std::max(world.checked, call.now);
}

CoopPlayerInfo PlayerOf(const Account& account, int rank, std::int64_t points) {
  const PlayerInfo& player = account.holdings.player;
  int chara = player.favorite_chara_id;
  // Without a favourite, the first character held stands in; an account with none shows 0.
  if (chara == 0 && !account.holdings.charas.empty()) chara = account.holdings.charas.front().chara_id;
  return {.rank = rank,
          .user_name = player.player_name,
          .favorite_chara_id = chara,
          .user_level = player.player_rank,
          .comment = player.comment,
          .point = static_cast<int>(std::min<std::int64_t>(points, std::numeric_limits<int>::max()))};
}

// The pool is searched first, then the caller, whose account comes from the call itself, and last
// the store. The result is null if nobody has the friend id, so callers must check it.
const Account* AccountOf(Call& call, const std::vector<const Account*>& pool, int friendId) {
  for (const Account* member : pool) {
    if (member->holdings.player.friend_id == friendId) return member;
  }
  if (friendId == call.GetHoldings().player.friend_id) return &call.GetAccount();
  const std::optional<Account> found = call.server.accounts.FindByFriendId(friendId);
  return found ? call.ReadOther(found->identity.account_id) : nullptr;
}

std::int64_t PointsOf(const std::vector<CoopPoints>& players, int friendId) {
  const CoopPoints* found =
      FindWhere(players, [friendId](const CoopPoints& each) { return each.friend_id == friendId; });
  return found ? found->points : 0;
}

CoopRanking RankingOf(Call& call, const std::vector<const Account*>& pool, int mapIndex, const CoopMap& map,
                      const CoopSnapshot& snapshot) {
  std::vector<CoopPoints> all = snapshot.players;
  for (int member = 0; member < Count(pool); ++member) {
    // Measured from the map's present level_start, which suits every snapshot because Advance
    // drops the rankings whenever the level changes.
    all.push_back({.friend_id = pool.at(member)->holdings.player.friend_id,
                   .points = PoolPoints(mapIndex, member, snapshot.target_time - map.level_start)});
  }
  // Players and pool members compete in one list. The descending order also lets the loop below
  // stop at the first entry without points.
  SortByDescending(all, &CoopPoints::points);
  CoopRanking ranking{.target_time = snapshot.target_time,
                      .mine_point = static_cast<int>(PointsOf(snapshot.players, call.GetHoldings().player.friend_id))};
  for (int index = 0; index < Count(all) && Count(ranking.ranked_user_list) < kRankedPlayers; ++index) {
    if (all.at(index).points <= 0) break;
    if (const Account* account = AccountOf(call, pool, all.at(index).friend_id)) {
      // The rank is the place in the full list, so an account that cannot be found leaves a gap:
      // if the second is missing, ranks 1 and 3 are shown.
      ranking.ranked_user_list.push_back(PlayerOf(*account, index + 1, all.at(index).points));
    }
  }
  return ranking;
}

std::optional<MstEventCoopHardQuestData> OpenWindowOf(Call& call, int mapId) {
  for (const MstEventCoopHardQuestData& window : HardWindowsOf(call, mapId)) {
    // The end is excluded, so of two windows that touch, only the later is open at the shared
    // moment.
    if (call.now >= window.startDatetime && call.now < window.endDatetime) return window;
  }
  return std::nullopt;
}

// Clears are filed under the window's start time. A window nobody cleared gives an empty list.
std::vector<int> PlayerClears(const CoopMap& map, std::int64_t start) {
  const CoopHardClears* found =
      FindWhere(map.hard_clears, [start](const CoopHardClears& each) { return each.start == start; });
  return found ? found->friend_ids : std::vector<int>{};
}

CoopMapInfo MapInfoOf(Call& call, const std::vector<const Account*>& pool, int mapIndex, const CoopMap& map) {
  CoopMapInfo info{.map_id = map.map_id, .level = map.level, .total_point = TotalAt(call, mapIndex, map, call.now)};
  if (const std::optional<MstEventCoopHardQuestData> window = OpenWindowOf(call, map.map_id)) {
    // The pool's clears follow from the time since the window opened, so they rise during it
    // without being stored.
    const int poolClears = PoolHardClears(call.now - window->startDatetime);
    const std::vector<int> players = PlayerClears(map, window->startDatetime);
    info.hard_quest_open_flg = 1;
    info.hard_quest_start_time = window->startDatetime;
    info.hard_quest_clear_num = poolClears + Count(players);
    // The first of the pool comes an hour's quarter into the window; a player before that is the first.
    const int first = poolClears > 0
                          ? pool.at(window->startDatetime / 3'600'000 % Count(pool))->holdings.player.friend_id
                      : players.empty() ? 0
                                        : players.front();
    // Zero means nobody has cleared the quest yet. The pool member comes from the window's
    // starting hour modulo the pool's size, so the name stays the same for the whole window: hour
    // 10 with a pool of 4 gives member 2.
    if (first != 0) {
      if (const Account* clearer = AccountOf(call, pool, first))
        info.hard_quest_clear_user = Share(PlayerOf(*clearer, 1, 0));
    }
  }
  for (const CoopSnapshot& snapshot : map.rankings)
    info.ranking_list.push_back(RankingOf(call, pool, mapIndex, map, snapshot));
  return info;
}

// The pool's gains of the last hours and the players' of the last hour, oldest first.
std::vector<CoopLog> TickerOf(Call& call, const std::vector<const Account*>& pool, const CoopWorld& world) {
  std::vector<CoopGain> gains;
  const std::int64_t hour = call.now / 3'600'000;
  for (int line = kTickerLines - 1; line >= 0; --line) {
    const int member = static_cast<int>((hour + line) % Count(pool));
    const int mapIndex = static_cast<int>((hour * 5 + line * 2) % kColourMaps);
    // An event with fewer maps than colours simply gets fewer lines.
    if (mapIndex >= Count(world.maps)) continue;
    gains.push_back({.user_name = pool.at(member)->holdings.player.player_name,
                     .map_id = world.maps.at(mapIndex).map_id,
                     .point = static_cast<int>(PoolPoints(mapIndex, member, 3'600'000)),
                     .time = (hour - line) * 3'600'000});
  }
  for (const CoopGain& gain : world.gains) {
    if (gain.time > call.now - kTickerWindow) gains.push_back(gain);
  }
  SortBy(gains, &CoopGain::time);
  // After the sort the newest gains are at the back, so the surplus is cut from the front: of five
  // gains the first two go.
  if (Count(gains) > kTickerLines) gains.erase(gains.begin(), gains.end() - kTickerLines);
  return Select(gains, [](const CoopGain& gain) {
    return CoopLog{.user_name = gain.user_name, .map_id = gain.map_id, .point = gain.point};
  });
}

// The earliest ended hard quest window that the player has not been told of; told of now.
Shared<CoopHardQuestEndInfo> TellEndedWindow(Call& call, const CoopWorld& world) {
  // What has been told is kept in the player's account, apart from the shared state, so each
  // player hears of every window separately.
  CoopState& seen = call.GetAccount().coop;
  const int me = call.GetHoldings().player.friend_id;
  std::vector<MstEventCoopHardQuestData> ended;
  for (const CoopMap& map : world.maps) {
    for (const MstEventCoopHardQuestData& window : HardWindowsOf(call, map.map_id)) {
      if (window.endDatetime <= call.now) ended.push_back(window);
    }
  }
  // One window is told per call, so this order decides which comes first; the others wait for
  // later calls.
  SortBy(ended, &MstEventCoopHardQuestData::endDatetime);
  for (const MstEventCoopHardQuestData& window : ended) {
    const bool told = std::ranges::any_of(seen.reported, [&window](const CoopState::Window& each) {
      return each.map_id == window.questMapId && each.start == window.startDatetime;
    });
    if (told) continue;
    // The entry is what keeps the same window from being told again. Map and start together
    // identify it, since several maps can have windows starting at the same time.
    seen.reported.push_back({.map_id = window.questMapId, .start = window.startDatetime});
    const CoopMap* map =
        FindWhere(world.maps, [&window](const CoopMap& each) { return each.map_id == window.questMapId; });
    const std::vector<int> players = map ? PlayerClears(*map, window.startDatetime) : std::vector<int>{};
    // The window is over, so the pool's clears are counted for its full length and the players'
    // are added.
    const int clears = PoolHardClears(window.endDatetime - window.startDatetime) + Count(players);
    return Share(
        CoopHardQuestEndInfo{.map_id = window.questMapId,
                             .hard_quest_start_time = window.startDatetime,
                             .info_type = HardQuestEndType(clears, window.achieveCondition, Contains(players, me))});
  }
  return nullptr;
}

void OnCoopInfo(Call& call, const CoopInfoRequest& request, CoopInfoResponse& response) {
  const MstEventData& event = CoopEventOf(call, request.event_id);
  CoopWorld world = LoadWorld(call, event);
  // This has to come before anything is read, or the answer could show a level that a past reset
  // has already ended.
  Advance(call, event, world);
  const std::vector<const Account*> pool = ReadCoopPool(call);
  for (int index = 0; index < Count(world.maps); ++index) {
    const CoopMap& map = world.maps.at(index);
    if (request.map_id == kAllMaps || request.map_id == map.map_id) {
      response.map_info_list.push_back(MapInfoOf(call, pool, index, map));
    }
    // The sum runs over every hill, even when the request names a single map.
    response.event_item_num +=
        static_cast<int>(std::min<std::int64_t>(TotalAt(call, index, map, call.now), 1'000'000'000));
  }
  response.log_list = TickerOf(call, pool, world);
  // Telling a window marks it as told, so a request for one map leaves it for the next view of the
  // whole event.
  if (request.map_id == kAllMaps) response.hard_quest_end_info = TellEndedWindow(call, world);
  UpdateQuests(call);
  response.quests = call.GetAccount().quest.progress;
  response.get_info_time = call.now;
  SaveWorld(call, world);
}
SERVE(CoopInfo);

// A battle of the event: a colour map's or its open hard quest's, or the bonus map's while all six are clear.
void OnCoopStart(Call& call, const CoopStartRequest& request, CoopStartResponse& response) {
  const MstEventData& event = CoopEventOf(call, request.event_id);
  const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id);
  Require(quest != nullptr, "沒有這個關卡");
  const MstQuestQuestgroupData* group =
      call.server.master.Find(&MstQuestQuestgroupData::questGroupId, quest->questGroupId);
  Require(group != nullptr, "沒有這個關卡");
  CoopWorld world = LoadWorld(call, event);
  Advance(call, event, world);
  const std::vector<int> maps = MapsOf(call, event);
  // The search runs over all the chapter's maps and not world.maps, because the bonus map appears
  // only in the former.
  const int index = IndexWhere(maps, [group](int id) { return id == group->mapId; });
  Require(index >= 0, "這個關卡不屬於活動");
  if (index >= kColourMaps) {
    // Starting from the count matters: with fewer states than colours, the bonus map stays closed
    // even if every present hill is clear.
    bool open = Count(world.maps) == kColourMaps;
    for (int each = 0; each < Count(world.maps); ++each)
      open = open && IsClearAt(call, event, each, world.maps.at(each), call.now);
    Require(open, "完成所有據點的目標後開放");
  } else if (group->questGroupCategory == kHardGroup) {
    // The window must be open when the battle starts; AddPoints looks again when it ends.
    Require(OpenWindowOf(call, group->mapId).has_value(), "高難度關卡不在開放時間");
  }
  QuestStartResponse started;
  // The quest code works on a response of its own, so it is handed the server time that this one
  // already carries.
  started.server_time = response.server_time;
  StartQuestBattle(call, Converted<QuestStartRequest>(request), started);
  // The conversion replaces the whole response, so the time is put aside and restored after it.
  const std::int64_t serverTime = response.server_time;
  response = Converted<CoopStartResponse>(started);
  response.server_time = serverTime;
  SaveWorld(call, world);
}
SERVE(CoopStart);

// The player's points on the map; then every reward of its level that the hill has reached and the player has not
// had yet.
void AddPoints(Call& call, const MstEventData& event, const MstQuestQuestoneData& quest, int mapId) {
  CoopWorld world = LoadWorld(call, event);
  Advance(call, event, world);
  const int index = IndexWhere(world.maps, [mapId](const CoopMap& map) { return map.map_id == mapId; });
  // The bonus map has no state, so a battle there ends here without points.
  if (index < 0) return;
  CoopMap& map = world.maps.at(index);
  const PlayerInfo& me = call.GetHoldings().player;
  // Difficulty 3 gives 300 points, and a difficulty of 0 or less counts as 1 and gives 100.
  const int points = std::max(1, quest.difficulty) * kPointsPerDifficulty;
  CoopPoints* mine = FindWhere(map.players, [&me](const CoopPoints& each) { return each.friend_id == me.friend_id; });
  // The pointer stays valid for the addition below because players does not grow again after this
  // line.
  if (!mine) mine = &map.players.emplace_back(CoopPoints{.friend_id = me.friend_id});
  mine->points += points;
  world.gains.push_back({.user_name = me.player_name, .map_id = mapId, .point = points, .time = call.now});
  if (Count(world.gains) > kKeptGains) world.gains.erase(world.gains.begin());
  const MstQuestQuestgroupData* group =
      call.server.master.Find(&MstQuestQuestgroupData::questGroupId, quest.questGroupId);
  if (group && group->questGroupCategory == kHardGroup) {
    // The window is looked up at the end of the battle. A hard battle that runs past the closing
    // time still brings its points but is not entered as a clear.
    if (const std::optional<MstEventCoopHardQuestData> window = OpenWindowOf(call, mapId)) {
      CoopHardClears* clears = FindWhere(
          map.hard_clears, [window](const CoopHardClears& each) { return each.start == window->startDatetime; });
      if (!clears) clears = &map.hard_clears.emplace_back(CoopHardClears{.start = window->startDatetime});
      // Each player is entered once per window, so the count is of players and not of battles. New
      // ones go to the back because MapInfoOf takes the front entry as the first to clear.
      if (!Contains(clears->friend_ids, me.friend_id)) clears->friend_ids.push_back(me.friend_id);
    }
  }
  // Taken after the addition, so this battle's own points can reach a reward.
  const std::int64_t total = TotalAt(call, index, map, call.now);
  CoopState& had = call.GetAccount().coop;
  for (const MstEventCoopConditionData& condition : ConditionsOf(call, event)) {
    // Only thresholds of this map and its present level that the total has reached go on. With a
    // total of 1200 and thresholds of 500, 1000 and 2000, the first two do, including any that the
    // pool or other players reached earlier.
    if (condition.questMapId != mapId || condition.level != map.level || condition.achieveCondition > total) continue;
    // The level is part of the key, so an equal threshold on the next level is a new reward.
    const CoopState::Reward reward{.map_id = mapId, .level = map.level, .condition = condition.achieveCondition};
    const bool granted = std::ranges::any_of(had.granted, [&reward](const CoopState::Reward& each) {
      return each.map_id == reward.map_id && each.level == reward.level && each.condition == reward.condition;
    });
    if (granted) continue;
    // Recorded even when the condition has no item, so it is passed over from now on.
    had.granted.push_back(reward);
    if (condition.itemId != 0) Grant(call, condition.itemId, condition.itemNum);
  }
  SaveWorld(call, world);
}

void OnCoopEnd(Call& call, const CoopEndRequest& request, CoopEndResponse& response) {
  // This refers to the live account, so the comparison with the running battle has to be made
  // before EndQuestBattle is called.
  const QuestState& state = call.GetAccount().quest;
  // Only the end that closes the running battle counts; the same end sent again is answered as before.
  const bool closesBattle = state.running_battle != 0 && request.hash_id == state.running_battle &&
                            request.quest_id == state.running_quest && request.end_type == kEndTypeClear;
  QuestEndResponse ended;
  ended.server_time = response.server_time;
  EndQuestBattle(call, Converted<QuestEndRequest>(request), ended);
  response = Converted<CoopEndResponse>(ended);
  // The answer is already complete here; what follows only adds to the event.
  if (!closesBattle) return;
  const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id);
  const MstQuestQuestgroupData* group =
      quest ? call.server.master.Find(&MstQuestQuestgroupData::questGroupId, quest->questGroupId) : nullptr;
  if (!group) return;
  for (const MstEventData& event : call.server.master.Rows<MstEventData>()) {
    if (event.eventCategory != kCoopCategory || !Contains(MapsOf(call, event), group->mapId)) continue;
    // A battle that ends once the event is over closes normally but brings no points.
    if (call.now < event.startDatetime || call.now >= event.endDatetime) continue;
    // AddPoints loads, advances and saves the event's state itself, so nothing has to be kept
    // between events.
    AddPoints(call, event, *quest, group->mapId);
  }
}
SERVE(CoopEnd);

}  // namespace
}  // namespace sandbox
