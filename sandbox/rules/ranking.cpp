/*
 * Builds the rankings anew at each call from the accounts and stores none of them. For the dojo,
 * RunsOfSeason gathers each player's best runs, and RankWeekdays and RankSeason both order them by
 * weekday with RunsOfWeekday and number them with PlacesOf. Runs of pool members are calculated
 * from hashes of member, season and day, so repeated calls agree without any record. The gathered
 * runs point to accounts, and the weekday lists point into the gathered runs, so both must stay in
 * place while a ranking is built. RankPelkaStatus takes its own path from account totals to lines
 * and a digest.
 */
#include "sandbox/rules/ranking.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/state/calendar.h"

namespace sandbox::ranking {
namespace {

constexpr int kDaysInWeek = 7;
constexpr std::int64_t kFirstPlacePoints = 200;
constexpr std::int64_t kPointsPerPlace = 10;
constexpr std::int64_t kMillisecondsPerMinute = 60'000;
// Pool players train on about seven days of ten, between nine in the morning and nine at night.
constexpr std::uint64_t kTrainingDaysInTen = 7;
// Counted in minutes from the start of the day: runs fall from minute 540 to minute 1259, that is
// from 9:00 to 20:59.
constexpr std::int64_t kFirstMinute = 9 * 60;
constexpr std::int64_t kMinutesOfTraining = 12 * 60;
constexpr std::uint64_t kScoreSpread = 8000;
constexpr std::int64_t kScoreStep = 10;
// A character's share of a PelkaStatus total. A pool player holds more characters than the few they lend: ten, and one
// more for every two levels of theirs.
constexpr int kLeastCollection = 10;
constexpr std::int64_t kStatusPerLevel = 40;
constexpr std::int64_t kStatusPerRank = 150;
constexpr std::int64_t kStatusPerPromotion = 100;

// Spreads a small change of the input over all 64 bits; the unsigned arithmetic wraps by design. A
// change to a constant or shift here would change the days, scores and times of every pool run,
// past ones included.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}

// Each value is mixed in before the next is joined, so member 1 in season 2 differs from member 2
// in season 1; a plain xor of the three would make them equal.
std::uint64_t DayHash(int member, int seasonId, std::int64_t dayStart) {
  return Mix(Mix(Mix(static_cast<std::uint64_t>(member)) ^ static_cast<std::uint64_t>(seasonId)) ^
             static_cast<std::uint64_t>(dayStart / kMillisecondsPerDay));
}

// What a ranking line shows of a player.
struct Face {
  std::string name;
  int level = 0;
  int chara = 0;
  int face = 0;
};

// The character shown is the favourite, else the first one lent, else the first one held, else 0.
// The face stays 0 when the account does not hold that character.
Face FaceOf(const Account& account) {
  const PlayerInfo& player = account.holdings.player;
  Face face{.name = player.player_name, .level = player.player_rank};
  int favourite = player.favorite_chara_id;
  if (favourite == 0 && !account.party.loans.empty()) favourite = account.party.loans.front().chara_id;
  if (favourite == 0 && !account.holdings.charas.empty()) favourite = account.holdings.charas.front().chara_id;
  face.chara = favourite;
  if (const Chara* chara = FindBy(account.holdings.charas, &Chara::chara_id, favourite)) {
    face.face = chara->select_faceicon_id;
  }
  return face;
}

// The party that a pool member trains with, with its photos; for a member stored before the pool had dojo parties,
// the first five that she lends.
Shared<Protocol::Party> PoolParty(Call& call, const Account& member) {
  auto party = MakeShared<Protocol::Party>();
  if (const Decks* deck = FindBy(member.party.decks, &Decks::deck_id, kPoolDojoDeckId)) {
    for (const Deck& slot : deck->deck) {
      party->charaList.push_back(
          WithPhotos(member, slot.chara_id, {slot.photo_id1, slot.photo_id2, slot.photo_id3, slot.photo_id4}));
    }
    return party;
  }
  constexpr int kPartySize = 5;
  const std::vector<int> lent = Select(member.party.loans, [](const MyHelper& loan) { return loan.chara_id; });
  for (const int charaId : PartyMembers(call.server.master, lent, kPartySize)) {
    // The loan is used without a null check, which relies on PartyMembers returning only ids from
    // `lent`.
    const MyHelper& loan = *FindBy(member.party.loans, &MyHelper::chara_id, charaId);
    party->charaList.push_back(
        WithPhotos(member, charaId, {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03}));
  }
  return party;
}

// The newest time among the runs that a list shows.
std::int64_t NewestOf(const std::vector<Protocol::TrainingRanking>& lines) {
  // An empty list has the time 0.
  std::int64_t newest = 0;
  for (const auto& line : lines) newest = std::max(newest, line.trainingscore.playtime);
  return newest;
}

std::uint64_t Fnv(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  // The cast keeps the hash the same on every platform: where char is signed, a byte of UTF-8 text
  // above 127 would otherwise extend its sign into the upper bits.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  return hash;
}

using DayRuns = std::vector<std::pair<const Account*, const Protocol::TrainingScore*>>;

// The best runs of a weekday in ranking order; the earlier of two equal runs stands higher.
DayRuns RunsOfWeekday(const std::vector<SeasonRuns>& runs, int weekday) {
  DayRuns day;
  for (const SeasonRuns& player : runs) {
    for (const Protocol::TrainingScore& run : player.best) {
      // The entry points into the caller's `runs`, so it is valid only while that vector is
      // unchanged.
      if (run.dayofweek == weekday) day.emplace_back(player.account, &run);
    }
  }
  // Runs equal in both score and time keep the order in which the players were gathered.
  StableSort(day, [](const auto& a, const auto& b) {
    if (a.second->hiscore != b.second->hiscore) return a.second->hiscore > b.second->hiscore;
    return a.second->playtime < b.second->playtime;
  });
  return day;
}

}  // namespace

std::vector<int> PlacesOf(const std::vector<std::int64_t>& scoresInOrder) {
  std::vector<int> places;
  for (int i = 0; i < Count(scoresInOrder); ++i) {
    // Only neighbours are compared, so the scores must come sorted; equal scores that stand apart
    // would get different places.
    places.push_back(i > 0 && scoresInOrder.at(i) == scoresInOrder.at(i - 1) ? places.back() : i + 1);
  }
  return places;
}

std::int64_t PointsOfPlace(int place) {
  // Place 3 earns 200 - 10 * 2 = 180 and place 20 earns 10. Places outside the range give 0, so
  // callers may pass any place.
  if (place < 1 || place > kWeekdayPlaces) return 0;
  return kFirstPlacePoints - kPointsPerPlace * (place - 1);
}

std::optional<std::int64_t> PoolRunScore(int member, std::int64_t base, int seasonId, std::int64_t dayStart) {
  const std::uint64_t hash = DayHash(member, seasonId, dayStart);
  // Remainders 0 to 6 are training days and 7 to 9 are days off.
  if (hash % 10 >= kTrainingDaysInTen) return std::nullopt;
  const auto spread = static_cast<std::int64_t>((hash >> 8U) % kScoreSpread);
  // The spread is 0 to 7999, and the sum is rounded down to a multiple of ten: a base of 12345
  // with a spread of 678 makes 13023, then 13020.
  return (base + spread) / kScoreStep * kScoreStep;
}

std::int64_t PoolRunTime(int member, std::int64_t dayStart) {
  // The season is fixed at 0, so the time depends on member and day alone, and the further Mix
  // keeps it apart from the hash that sets the score. A remainder of 90 gives minute 630, which is
  // 10:30.
  const std::uint64_t hash = Mix(DayHash(member, 0, dayStart));
  return dayStart + (kFirstMinute + static_cast<std::int64_t>(hash % kMinutesOfTraining)) * kMillisecondsPerMinute;
}

std::vector<SeasonRuns> RunsOfSeason(Call& call, const MstTrainingSeasonData& season) {
  std::vector<SeasonRuns> all;
  const std::vector<const Account*> pool = ReadHelperPool(call);
  // Pool runs are calculated, so without this limit they would show runs that lie in the future or
  // after the season.
  const std::int64_t until = std::min(call.now, season.seasonEndDatetime);
  const Account& me = call.GetAccount();
  // `member` is the position in the pool and feeds the hashes, so a change in the pool's order
  // gives its players other runs. Skipping the caller does not shift the positions of those after.
  for (int member = 0; member < Count(pool); ++member) {
    const Account& account = *pool.at(member);
    // The caller's own runs are added at the end, so an entry of hers in the pool would list her
    // twice.
    if (account.holdings.player.friend_id == me.holdings.player.friend_id) continue;
    const PoolPlayer* row = PoolPlayerOf(call, account.holdings.player.friend_id);
    const std::int64_t base = row ? row->dojo_score : 0;
    std::map<int, Protocol::TrainingScore> best;
    for (std::int64_t day = StartOfDay(season.seasonStartDatetime); day <= until; day += kMillisecondsPerDay) {
      const std::int64_t played = PoolRunTime(member, day);
      // The loop starts at the beginning of the season's first day, so a run on that day can still
      // fall before the season opens; one on the last day can fall after `until`.
      if (played < season.seasonStartDatetime || played > until) continue;
      const std::optional<std::int64_t> score = PoolRunScore(member, base, season.seasonId, day);
      if (!score) continue;
      const int weekday = WeekdayOf(day);
      // try_emplace leaves an empty run for a weekday seen for the first time, which is then
      // filled below. Days go forward and an equal score does not replace the one kept, so the
      // earlier of two equal runs stays.
      auto [kept, added] = best.try_emplace(weekday);
      if (!added && kept->second.hiscore >= *score) continue;
      kept->second = {.season_id = season.seasonId, .dayofweek = weekday, .hiscore = *score, .playtime = played};
    }
    if (best.empty()) continue;
    SeasonRuns runs{.account = &account};
    // One party is built per member and shared by all of their runs, so a change made through one
    // run would show in each.
    const Shared<Protocol::Party> party = PoolParty(call, account);
    for (auto& [weekday, run] : best) {
      run.party = party;
      runs.best.push_back(run);
    }
    all.push_back(std::move(runs));
  }
  // The other players of the sandbox who have trained in the season, and the caller.
  std::vector<const Account*> players;
  for (const std::string& id : call.server.accounts.TrainedIn(season.seasonId)) {
    if (id == me.identity.account_id) continue;
    if (const Account* other = call.ReadOther(id)) players.push_back(other);
  }
  players.push_back(&me);
  for (const Account* player : players) {
    SeasonRuns runs{.account = player};
    for (const Protocol::TrainingScore& run : player->training.best) {
      // Entries of other seasons, and those without a play time, are left out; a player with none
      // left does not appear at all.
      if (run.season_id == season.seasonId && run.playtime > 0) runs.best.push_back(run);
    }
    if (!runs.best.empty()) all.push_back(std::move(runs));
  }
  return all;
}

WeekdayRankings RankWeekdays(const std::vector<SeasonRuns>& runs) {
  WeekdayRankings rankings;
  for (int weekday = 1; weekday <= kDaysInWeek; ++weekday) {
    const DayRuns day = RunsOfWeekday(runs, weekday);
    const std::vector<int> places = PlacesOf(Select(day, [](const auto& entry) { return entry.second->hiscore; }));
    // The limit is on places, not on lines: when three runs share place 20, all three are listed,
    // and the next, at place 23, ends the loop.
    for (int i = 0; i < Count(day) && places.at(i) <= kWeekdayPlaces; ++i) {
      const auto& [account, run] = day.at(i);
      const Face face = FaceOf(*account);
      rankings.lines.push_back({.rank = places.at(i),
                                .friend_id = account->holdings.player.friend_id,
                                .user_name = face.name,
                                .favorite_chara_id = face.chara,
                                .favorite_chara_face_id = face.face,
                                .trainingscore = *run,
                                .user_level = face.level});
    }
  }
  rankings.time = NewestOf(rankings.lines);
  return rankings;
}

SeasonRanking RankSeason(const std::vector<SeasonRuns>& runs, const Account& me, std::int64_t seasonEnd,
                         std::int64_t now) {
  // Each player's place in each weekday's whole ranking.
  std::map<const Account*, std::int64_t> points;
  for (int weekday = 1; weekday <= kDaysInWeek; ++weekday) {
    const DayRuns day = RunsOfWeekday(runs, weekday);
    const std::vector<int> places = PlacesOf(Select(day, [](const auto& entry) { return entry.second->hiscore; }));
    // The whole weekday is walked, not just the listed places, as PointsOfPlace gives 0 below the
    // twentieth. A player first on two weekdays and third on another has 200 + 200 + 180 = 580.
    for (int i = 0; i < Count(day); ++i) points[day.at(i).first] += PointsOfPlace(places.at(i));
  }
  struct Standing {
    const Account* account;
    std::int64_t points;
    std::int64_t total;
  };
  std::vector<Standing> standings;
  SeasonRanking ranking;
  for (const SeasonRuns& player : runs) {
    std::int64_t total = 0;
    for (const Protocol::TrainingScore& run : player.best) {
      total += run.hiscore;
      // The time covers every run gathered, including those of players too low to be listed,
      // because any run can move the caller's place.
      ranking.time = std::max(ranking.time, run.playtime);
    }
    standings.push_back({player.account, points[player.account], total});
  }
  StableSort(standings, [](const Standing& a, const Standing& b) {
    return a.points != b.points ? a.points > b.points : a.total > b.total;
  });
  // Points first, then the total of the best runs; a place is shared only when both are equal.
  std::vector<int> places;
  for (int i = 0; i < Count(standings); ++i) {
    const bool tied = i > 0 && standings.at(i).points == standings.at(i - 1).points &&
                      standings.at(i).total == standings.at(i - 1).total;
    places.push_back(tied ? places.back() : i + 1);
  }
  for (int i = 0; i < Count(standings); ++i) {
    const Standing& standing = standings.at(i);
    // Compared by address, so `me` must be the same object that the runs point to; a copy would
    // leave myRank at 0. It comes before the cut so that a caller below the listed places still
    // learns her place.
    if (standing.account == &me) ranking.myRank = places.at(i);
    if (places.at(i) > kListedPlaces) continue;
    const Face face = FaceOf(*standing.account);
    ranking.lines.push_back({.rank = places.at(i),
                             .user_name = face.name,
                             .favorite_chara_id = face.chara,
                             .favorite_chara_face_id = face.face,
                             .user_level = face.level,
                             .rankingpoint = standing.points,
                             .total_score = standing.total});
  }
  const std::int64_t tallied = seasonEnd + kTallyMilliseconds;
  ranking.final = now >= tallied;
  // The result becomes final without any new run, so the time is raised to the tally's end;
  // otherwise a client holding the list would be told the same time and keep the unfinished one.
  if (ranking.final) ranking.time = std::max(ranking.time, tallied);
  return ranking;
}

std::int64_t PoolPelkaStatus(const Account& member) {
  const std::vector<Chara>& held = member.holdings.charas;
  // This also keeps the division below from dividing by zero.
  if (held.empty()) return 0;
  std::int64_t total = 0;
  for (const Chara& chara : held) {
    total += kStatusPerLevel * chara.level + kStatusPerRank * chara.rank + kStatusPerPromotion * chara.promote_num;
  }
  const int collection = kLeastCollection + member.holdings.player.player_rank / 2;
  // The average strength of the held characters times the size of the collection, multiplied first
  // to lose less in rounding. Two characters at level 50, rank 5 and two promotions are 2950 each,
  // 5900 together; at player rank 40 the collection is 10 + 20 = 30, and 5900 * 30 / 2 = 88500.
  return total * collection / Count(held);
}

PelkaStatusRanking RankPelkaStatus(Call& call) {
  const Account& me = call.GetAccount();
  std::vector<std::pair<const Account*, std::int64_t>> totals;
  for (const Account* member : ReadHelperPool(call)) {
    if (member->holdings.player.friend_id != me.holdings.player.friend_id) {
      totals.emplace_back(member, PoolPelkaStatus(*member));
    }
  }
  for (const std::string& id : call.server.accounts.WithPelkaStatus()) {
    if (id == me.identity.account_id) continue;
    if (const Account* other = call.ReadOther(id)) totals.emplace_back(other, other->party.total_status);
  }
  // Without a reported total the caller is not entered, and myRank stays 0.
  if (me.party.total_status > 0) totals.emplace_back(&me, me.party.total_status);
  // Equal totals share a place but are listed in the order added: pool, other players, then the
  // caller.
  StableSort(totals, [](const auto& a, const auto& b) { return a.second > b.second; });
  const std::vector<int> places = PlacesOf(Select(totals, [](const auto& entry) { return entry.second; }));
  PelkaStatusRanking ranking;
  std::string digest;
  for (int i = 0; i < Count(totals); ++i) {
    const auto& [account, total] = totals.at(i);
    if (account == &me) ranking.myRank = places.at(i);
    if (places.at(i) > kListedPlaces) continue;
    const Face face = FaceOf(*account);
    ranking.lines.push_back({.rank = places.at(i),
                             .user_name = face.name,
                             .favorite_chara_id = face.chara,
                             .favorite_chara_face_id = face.face,
                             .user_level = face.level,
                             .pelkastatus = static_cast<int>(total)});
    // The digest is built from the values shown, so a new name or face changes it even when no
    // total moves.
    digest += fmt::format("{}|{}|{}|{}|{}|{};", places.at(i), face.name, face.level, face.chara, face.face, total);
  }
  // The caller's place is added because it can change below the listed places while each line
  // stays the same.
  ranking.digest = fmt::format("{:016x}:{}", Fnv(digest), ranking.myRank);
  return ranking;
}

}  // namespace sandbox::ranking
