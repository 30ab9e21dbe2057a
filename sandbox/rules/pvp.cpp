/*
 * Runs the player's side of a PvP season: the record of her stand, the opponents offered to her,
 * the points and coins of a battle, and the defences fought while she was away. PvpSeasonOf finds
 * or makes the stand, carrying points over from an earlier season and drawing opponents. Battles
 * against her reach the stand in two ways, as notes that RecordDefence leaves and TakeDefenceNote
 * reads, and as attacks that SettleSeason draws for past days. SettleSeason then rewards them and
 * empties the list, so each is told once. The scoring functions work on master rows passed to them
 * and change nothing.
 */
#include "sandbox/rules/pvp.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kPartySize = 3;
constexpr int kNormal = 1;
constexpr int kSpecial = 2;
// What the pool does to the player's party on one day: up to this many attacks, in the waking hours.
constexpr int kMostPoolAttacks = 4;
constexpr int kFirstAttackHour = 8;
// The last hour is included, so attacks fall on the full hour from 8:00 to 22:00.
constexpr int kLastAttackHour = 22;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
// No more days than a week of attacks are drawn at once.
constexpr int kMostDefenceDays = 7;
constexpr int kMostKeptDefences = 50;
// Seen from the defender's side: a battle that the attacker wins is stored as kDefenderLost.
constexpr int kDefenderWon = 1;
constexpr int kDefenderLost = 2;
// The special effects' conditions: battles fought, wins.
constexpr int kBattlesFought = 1;
constexpr int kBattlesWon = 2;
constexpr int kEachDifficulty = 2;
constexpr int kChampions = 2;
constexpr int kPercent = 100;
// Computer parties: their names, and the characters and level of each.
struct ComputerParty {
  const char* name;
  int level;
  std::array<int, kPartySize> charas;
};
constexpr std::array kComputerParties{ComputerParty{"道場的木偶", 12, {4, 7, 22}},
                                      ComputerParty{"風車守衛", 25, {9, 10, 5}},
                                      ComputerParty{"燈塔看守", 40, {1, 3, 6}}};

// Null when the player has no record of the season. The pointer leads into the player's list, so
// it must not be kept while seasons are added.
const PvpSeason* StandOf(const Account& player, int seasonId) {
  return FindWhere(player.pvp.seasons, [=](const PvpSeason& s) { return s.season_id == seasonId; });
}

// A player's points in the season, by which champions stand: the table's for the pool.
int PointsOf(Call& call, const Account& player, int seasonId) {
  if (const PoolPlayer* row = PoolPlayerOf(call, player.holdings.player.friend_id)) return row->pvp_points;
  const PvpSeason* stand = StandOf(player, seasonId);
  return stand ? stand->points : 0;
}

// A party's strength, for the difficulty: the sum of its levels.
int StrengthOf(const std::vector<Chara>& party) {
  int sum = 0;
  for (const Chara& chara : party) sum += chara.level;
  return sum;
}

// The first characters of the player's party for the season, with their photos, else of the characters that she lends
// or holds; each once, and one version of a character only.
std::vector<Chara> PartyOf(Call& call, const Account& player, int seasonId) {
  std::vector<int> candidates;
  const PvpSeason* stand = StandOf(player, seasonId);
  // A deck id of 0 means that the stand names no deck, and the usual PvP deck is used.
  const int deckId = stand && stand->deck_id != 0 ? stand->deck_id : kPvpDeckId;
  const Decks* deck = FindWhere(player.party.decks, [=](const Decks& d) { return d.deck_id == deckId; });
  if (deck) {
    for (const Deck& slot : deck->deck) candidates.push_back(slot.chara_id);
  }
  for (const MyHelper& loan : player.party.loans) candidates.push_back(loan.chara_id);
  for (const Chara& chara : player.holdings.charas) candidates.push_back(chara.chara_id);
  std::vector<Chara> party;
  // The order of the candidates is the order of preference: deck, loans, then all held characters.
  // The check for held characters comes after the pick, so one left out here is not replaced, and
  // the party can be short or even empty.
  for (const int charaId : PartyMembers(call.server.master, candidates, kPartySize)) {
    // A friend whom the player no longer holds is left out.
    if (!FindBy(player.holdings.charas, &Chara::chara_id, charaId)) continue;
    // Photos belong to a deck slot. A member who came in from the loans or the held characters has
    // none, so her list is cleared.
    const Deck* slot = deck ? FindBy(deck->deck, &Deck::chara_id, charaId) : nullptr;
    Chara member = WithPhotos(player, charaId, {});
    if (slot)
      member = WithPhotos(player, charaId, {slot->photo_id1, slot->photo_id2, slot->photo_id3, slot->photo_id4});
    else
      member.photo_list.clear();
    party.push_back(std::move(member));
  }
  return party;
}

OppUser OpponentOf(const Account& player, std::vector<Chara> party, PvpDifficulty difficulty) {
  return {.friend_id = player.holdings.player.friend_id,
          .user_name = player.holdings.player.player_name,
          .player_rank = player.holdings.player.player_rank,
          .difficulty = ToInt(difficulty),
          .opp_chara_list = std::move(party),
          .pelkaboard_panel_list = player.party.board_panels,
          .tactics_param1 = 1,
          .tactics_param2 = 1,
          .tactics_param3 = 1};
}

// The index does two jobs: it picks the party in turn and makes the friend id distinct. Index 4
// gives the second party (4 % 3 = 1) under the first computer id plus 4. The difficulty is only
// the caller's label and is not measured from the party's level.
OppUser ComputerOpponent(int index, PvpDifficulty difficulty) {
  const ComputerParty& computer = kComputerParties.at(index % kComputerParties.size());
  OppUser opponent{.friend_id = kFirstComputerFriendId + index,
                   .user_name = computer.name,
                   .player_rank = computer.level,
                   .difficulty = ToInt(difficulty),
                   .tactics_param1 = 1,
                   .tactics_param2 = 1,
                   .tactics_param3 = 1,
                   .npc_flag = 1};
  for (const int charaId : computer.charas) {
    // The rank follows the level by whole twenties: level 12 gives 1, level 25 gives 2 and level
    // 40 gives 3.
    opponent.opp_chara_list.push_back({.chara_id = charaId,
                                       .level = computer.level,
                                       .rank = 1 + computer.level / 20,
                                       .kizuna_level = 1,
                                       .arts_level = 1,
                                       .photo_frame_step = 1});
  }
  return opponent;
}

}  // namespace

// Works out the refilled count from the time passed, so no timer has to run. With 2 of 5 stored at
// time 0 and an interval of 100, time 250 gives 4 and moves `at` to 200, which keeps the 50
// already waited toward the next one.
Challenges ChallengesAt(Challenges stored, std::int64_t now, std::int64_t interval, int most) {
  // A full count comes back with its old `at`. Whoever spends from it has to set `at` anew, or the
  // idle time would refill it at once. The interval is checked here because it divides below.
  if (stored.count >= most || interval <= 0) return stored;
  // A time before `at` counts as no periods, so the count never falls.
  const std::int64_t periods = std::max<std::int64_t>(0, (now - stored.at) / interval);
  const std::int64_t count = stored.count + periods;
  if (count >= most) return {most, now};
  return {static_cast<int>(count), stored.at + periods * interval};
}

PvpDifficulty DifficultyOf(int mine, int theirs) {
  // In tenths, so that equal strengths stay NORMAL.
  if (theirs * 10 > mine * 11) return PvpDifficulty::kHard;
  if (theirs * 10 < mine * 9) return PvpDifficulty::kEasy;
  return PvpDifficulty::kNormal;
}

int PvpCoins(const MstPvpData& pvp, bool won, bool champion, int challenges, int campaignPerChallenge,
             int photoPerChallenge) {
  // The champion's extra is for a win only. With 100 for a win, 50 extra for a champion, 10 from
  // the campaign and 5 from photos, two challenges spent on a won battle bring (150 + 10 + 5) * 2
  // = 330.
  const int each = won ? pvp.winAcquireCoin + (champion ? pvp.addCoinNum : 0) : pvp.loseAcquireCoin;
  return each * challenges + campaignPerChallenge * challenges + photoPerChallenge * challenges;
}

// The streak adds points, then the turns and the opponent scale the sum in percent. A win of 100
// with 20 for the streak, at 110 and 150 percent, gives 120 * 110 * 150 / 10000 = 198.
int PvpPointsOf(const MstPvpData& pvp, const std::vector<MstPvpWinningBonusData>& winning,
                const std::vector<MstPvpTurnBonusData>& turns, const std::vector<MstPvpOppBonusData>& opponents,
                int streak, int turnNum, int difficulty) {
  int streakPoints = 0;
  int streakTier = -1;
  for (const MstPvpWinningBonusData& row : winning) {
    // Takes the highest tier that the streak has reached, whatever the order of the rows. The tier
    // starts at -1 so that a row for 0 wins can match as well.
    if (row.pvpId == pvp.pvpId && row.winningNum <= streak && row.winningNum > streakTier) {
      streakTier = row.winningNum;
      streakPoints = row.winAcquirePoint;
    }
  }
  int turnOdds = 0;
  int turnTier = -1;
  for (const MstPvpTurnBonusData& row : turns) {
    if (row.pvpId == pvp.pvpId && row.turnNum <= turnNum && row.turnNum > turnTier) {
      turnTier = row.turnNum;
      turnOdds = row.pointOdds;
    }
  }
  // Without a tier the turns count as they are: no bonus, no loss.
  if (turnTier < 0) turnOdds = kPercent;
  const MstPvpOppBonusData* opponent = FindWhere(
      opponents, [&](const MstPvpOppBonusData& row) { return row.pvpId == pvp.pvpId && row.strength == difficulty; });
  const int opponentOdds = opponent ? opponent->pointOdds : kPercent;
  // Widened before the odds are multiplied in, and divided once at the end, so that only the final
  // result is rounded down.
  const std::int64_t points = static_cast<std::int64_t>(pvp.winAcquirePoint + streakPoints) * turnOdds * opponentOdds;
  return static_cast<int>(points / (kPercent * kPercent));
}

// Expects the rows of a single pvpId, as it does not filter them, and ids that rise with the rank.
// Points below every rank give 0.
int PvpRankOf(const std::vector<MstPvpRankData>& ranks, int points) {
  int rank = 0;
  for (const MstPvpRankData& row : ranks) {
    if (row.pvpPointMin <= points) rank = std::max(rank, row.pvpRankId);
  }
  return rank;
}

// Drops the player by `resetNum` ranks and keeps `resetRatio` percent of what she had above her
// old rank's minimum. With ranks starting at 0, 1000 and 2000, 2500 points, a drop of 1 and a
// ratio of 50 give 1000 + 250 = 1250.
int ResetPointsOf(const std::vector<MstPvpRankData>& ranks, int points, int resetNum, int resetRatio) {
  const auto rankOf = [&](int id) {
    return FindWhere(ranks, [id](const MstPvpRankData& r) { return r.pvpRankId == id; });
  };
  const int held = PvpRankOf(ranks, points);
  const MstPvpRankData* heldRow = rankOf(held);
  if (heldRow == nullptr) return 0;
  int lowest = held;
  for (const MstPvpRankData& row : ranks) lowest = std::min(lowest, row.pvpRankId);
  // The drop stops at the lowest rank in the table, and a negative `resetNum` counts as none.
  const MstPvpRankData* reached = rankOf(std::max(lowest, held - std::max(0, resetNum)));
  if (reached == nullptr) return 0;
  const std::int64_t above = static_cast<std::int64_t>(points - heldRow->pvpPointMin) * resetRatio / kPercent;
  // Capped at the maximum of the rank reached, so that a large remainder cannot lift the player
  // back above it.
  return static_cast<int>(std::min<std::int64_t>(reached->pvpPointMin + above, reached->pvpPointMax));
}

// The highest tier whose wins are reached, or null for none. The result points into `tiers`, which
// has to outlive it.
const MstPvpDefenseData* DefenceTierOf(const std::vector<MstPvpDefenseData>& tiers, int winNum) {
  const MstPvpDefenseData* tier = nullptr;
  for (const MstPvpDefenseData& row : tiers) {
    if (row.winNum <= winNum && (tier == nullptr || row.winNum > tier->winNum)) tier = &row;
  }
  return tier;
}

namespace {

// A season that the master data does not know counts as not special.
bool IsSpecialSeasonId(Call& call, int seasonId) {
  const MstPvpSeasonData* row = call.server.master.Find(&MstPvpSeasonData::seasonId, seasonId);
  return row != nullptr && row->typeId == kSpecial;
}

// A new NORMAL season's record starts from the latest NORMAL season before it that the player stood in.
void CarryFromLastSeason(Call& call, const MstPvpSeasonData& season, PvpSeason& made) {
  const PvpSeason* last = nullptr;
  for (const PvpSeason& held : call.GetAccount().pvp.seasons) {
    // The new record is in the list already when this runs, and the comparison with its own id
    // keeps it from being taken as its predecessor.
    if (held.season_id >= season.seasonId || IsSpecialSeasonId(call, held.season_id)) continue;
    if (last == nullptr || held.season_id > last->season_id) last = &held;
  }
  // Without an earlier season `reset_from` stays unset, and SettleSeason then has no reset to
  // tell.
  if (last == nullptr) return;
  // The old points are ranked by the new season's table, both for the rank shown as the former one
  // and for the reset.
  const std::vector<MstPvpRankData> ranks = call.server.master.All(&MstPvpRankData::pvpId, season.pvpId);
  made.reset_from = last->season_id;
  made.rank_before = PvpRankOf(ranks, last->points);
  made.points_before = last->points;
  made.points = ResetPointsOf(ranks, last->points, season.rankResetNum, season.rankResetRatio);
}

// The attacks of the pool on one day.
void DrawPoolAttacks(Call& call, const MstPvpSeasonData& season, std::int64_t day, PvpSeason& stand) {
  // The upper bound of Range is not drawn, hence the + 1: a day brings 0 to 4 attacks.
  const int attacks = call.server.random.Range(0, kMostPoolAttacks + 1);
  for (int i = 0; i < attacks; ++i) {
    const int hour = call.server.random.Range(kFirstAttackHour, kLastAttackHour + 1);
    const bool won = call.server.random.Range(0, 2) == 0;
    stand.defences.push_back({.pvp_id = season.pvpId,
                              .battle_datetime = day + hour * kMillisecondsPerHour,
                              .decision = won ? kDefenderWon : kDefenderLost});
  }
}

}  // namespace

// Brings the stand up to the present in a fixed order: tell the reset, draw the missed days'
// attacks, sort all defences by time, reward them, and hand them over in `info`. The list has to
// be complete before the wins are counted, and is emptied last.
void SettleSeason(Call& call, const MstPvpSeasonData& season, PvpSeason& stand, PvPInfo& info) {
  if (stand.reset_from != 0 && !stand.reset_told) {
    info.before_season_id = stand.reset_from;
    info.pvp_rank_before = stand.rank_before;
    info.pvp_point_before = stand.points_before;
    stand.reset_told = true;
  }
  const std::int64_t today = StartOfDay(call.now);
  // A stand that was never settled starts from today, so no attacks are made up for the days
  // before it.
  if (stand.defended_until == 0) stand.defended_until = today;
  // The latest of three days: where the last settling stopped, the season's start, and a week ago.
  // Settled up to the 1st and called on the 20th, it draws the 13th to the 19th.
  const std::int64_t from = std::max(
      {stand.defended_until, StartOfDay(season.seasonStartDatetime), today - kMostDefenceDays * kMillisecondsPerDay});
  // Today is left out because it is not over. It becomes the next starting day, so that each day
  // is drawn once at most.
  for (std::int64_t day = from; day < today; day += kMillisecondsPerDay) DrawPoolAttacks(call, season, day, stand);
  stand.defended_until = std::max(stand.defended_until, today);
  std::ranges::sort(stand.defences, {}, &PvPDefenseResult::battle_datetime);
  // Each day's wins reach a tier, whose rewards come now.
  const std::vector<MstPvpDefenseData> tiers = call.server.master.All(&MstPvpDefenseData::pvpId, season.pvpId);
  std::map<std::int64_t, int> winsByDay;
  for (const PvPDefenseResult& battle : stand.defences) {
    // The entry is made for a lost battle too, so a day of losses alone is still looked up, with 0
    // wins.
    int& wins = winsByDay[StartOfDay(battle.battle_datetime)];
    if (battle.decision == kDefenderWon) ++wins;
  }
  for (const auto& [day, wins] : winsByDay) {
    const MstPvpDefenseData* tier = DefenceTierOf(tiers, wins);
    if (tier == nullptr) continue;
    for (const auto& [item, count] : {std::pair{tier->itemId00, tier->itemNum00},
                                      {tier->itemId01, tier->itemNum01},
                                      {tier->itemId02, tier->itemNum02},
                                      {tier->itemId03, tier->itemNum03},
                                      {tier->itemId04, tier->itemNum04}}) {
      // An item id of 0 marks an unused reward slot. Rewards that do not fit go to the present
      // box, so a full stack does not hold up the settling.
      if (item != 0 && count > 0) GrantPrizeOrKeep(call, item, count, "防禦獎勵");
    }
  }
  // Moves the battles into the answer and leaves an empty list, or the next call would reward and
  // report them again.
  info.pvp_defense_result = std::exchange(stand.defences, {});
}

namespace {

// A defence as the defender's next call takes it in: the attacker waits for none of the defender's calls.
constexpr std::string_view kDefenceNote = "pvp_defence";
// Carries the season's id because the defender may read it when another season is running.
struct DefenceNote {
  int season_id = 0;
  PvPDefenseResult battle;
  RECORD(season_id, battle);
};

// Runs on the defender's own account, which is why it may change the seasons that RecordDefence
// only reads past.
void TakeDefenceNote(Call&, Account& defender, std::string_view document) {
  const DefenceNote note = FromJson<DefenceNote>(document);
  std::vector<PvpSeason>& seasons = defender.pvp.seasons;
  PvpSeason* stand = FindWhere(seasons, [&](const PvpSeason& s) { return s.season_id == note.season_id; });
  // A defender without a record of this season gets one here, so that the battle has a place to
  // wait for SettleSeason.
  if (stand == nullptr) stand = &seasons.emplace_back(PvpSeason{.season_id = note.season_id, .deck_id = kPvpDeckId});
  stand->defences.push_back(note.battle);
  // A player who stays away keeps the latest only.
  if (Count(stand->defences) > kMostKeptDefences) {
    // New battles are added at the end, so the oldest go from the front: at 51 the first is
    // dropped.
    stand->defences.erase(stand->defences.begin(), stand->defences.end() - kMostKeptDefences);
  }
}
// The variable exists for its initializer, which registers the reader under the note's name.
// Without it nothing here would tie TakeDefenceNote to the notes that RecordDefence leaves.
[[maybe_unused]] const bool kTakesDefenceNotes = AddNoteReader(kDefenceNote, &TakeDefenceNote);

}  // namespace

void RecordDefence(Call& call, int defenderFriendId, const MstPvpSeasonData& season, bool defenderWon) {
  const Account* defender = ReadByFriendId(call, defenderFriendId);
  // The pool's players hear of nothing: they never come to be told.
  if (defender == nullptr || IsPoolAccountId(defender->identity.account_id)) return;
  const DefenceNote note{
      .season_id = season.seasonId,
      .battle = {
          .pvp_id = season.pvpId, .battle_datetime = call.now, .decision = defenderWon ? kDefenderWon : kDefenderLost}};
  // The note goes out under the same name that the reader is registered for, with the same limit
  // of 50 that a stand keeps.
  call.LeaveNote(defender->identity.account_id, kDefenceNote, ToJson(note),
                 {.most = static_cast<std::size_t>(kMostKeptDefences)});
}

// Adds each special effect whose condition is newly met to the account, and returns only those
// added now. A second call with the same stand returns nothing, as the account's list remembers
// them.
std::vector<int> ReleaseSpecials(Call& call, const PvpSeason& stand) {
  std::vector<int>& released = call.GetAccount().pvp.released_specials;
  std::vector<int> now;
  for (const MstPvpspecialData& effect : call.server.master.Rows<MstPvpspecialData>()) {
    // Battles and wins are the categories known here. Any other counts as 0 reached, so it stays
    // locked while its value is above 0.
    const int reached = effect.category == kBattlesFought ? stand.battles
                        : effect.category == kBattlesWon  ? stand.wins
                                                          : 0;
    if (reached < effect.value || Contains(released, effect.id)) continue;
    released.push_back(effect.id);
    now.push_back(effect.id);
  }
  return now;
}

// Returns a reference into the account's list of seasons, which holds only until another season is
// added.
PvpSeason& PvpSeasonOf(Call& call, const MstPvpSeasonData& season) {
  std::vector<PvpSeason>& seasons = call.GetAccount().pvp.seasons;
  if (PvpSeason* held = FindWhere(seasons, [&](const PvpSeason& s) { return s.season_id == season.seasonId; })) {
    // A stand made elsewhere (the veteran's) meets its opponents at the first visit.
    if (held->offered.empty()) held->offered = DrawOpponents(call, season);
    return *held;
  }
  const MstAppConfig& config = call.server.master.At(&MstAppConfig::id, 1);
  const bool special = season.typeId == kSpecial;
  // A new stand starts with its challenges full, by the limit of its kind of season. It is put in
  // the list before the opponents are drawn, because PartyOf looks up the stand there to find the
  // deck.
  PvpSeason& made = seasons.emplace_back(PvpSeason{.season_id = season.seasonId,
                                                   .challenges = special ? config.pvpspecialLimit : config.pvpLimit,
                                                   .challenged_at = call.now,
                                                   .deck_id = kPvpDeckId});
  if (!special) CarryFromLastSeason(call, season, made);
  made.offered = DrawOpponents(call, season);
  return made;
}

// Offers up to two champions in a NORMAL season, then two opponents each of HARD, NORMAL and EASY.
// Real players come first, and computer parties take the places left.
std::vector<OppUser> DrawOpponents(Call& call, const MstPvpSeasonData& season) {
  const Account& me = call.GetAccount();
  // The player's own strength is at least 1, so that an empty party still has something to be
  // compared with.
  const int mine = std::max(1, StrengthOf(PartyOf(call, me, season.seasonId)));
  std::vector<OppUser> offered;
  // Indexed by the difficulty's number less one. Champions are not counted, so they take no place
  // from the other difficulties.
  std::array<int, 4> counts{};
  // Read, not opened: the offer changes none of them, and holds up none of their players.
  std::vector<const Account*> pool;
  for (const Account* player : ReadHelperPool(call)) {
    if (player->holdings.player.friend_id != me.holdings.player.friend_id) pool.push_back(player);
  }
  // And the sandbox's other players who stand in the season.
  for (const std::string& id : call.server.accounts.InPvpSeason(season.seasonId)) {
    // The pool's are among them already.
    if (id == me.identity.account_id || IsPoolAccountId(id)) continue;
    if (const Account* other = call.ReadOther(id)) pool.push_back(other);
  }
  if (season.typeId == kNormal) {
    // The players of the most points stand as champions, in their order.
    std::vector<const Account*> ranked = pool;
    StableSort(ranked, [&](const Account* a, const Account* b) {
      return PointsOf(call, *a, season.seasonId) > PointsOf(call, *b, season.seasonId);
    });
    for (int place = 1; place <= kChampions && place <= Count(ranked); ++place) {
      const Account* player = ranked.at(place - 1);
      OppUser champion = OpponentOf(*player, PartyOf(call, *player, season.seasonId), PvpDifficulty::kChampion);
      champion.topRank = place;
      offered.push_back(champion);
      // Taken out of the pool so that a champion is not offered a second time under an ordinary
      // difficulty.
      std::erase(pool, player);
    }
  }
  // Shuffled by the server's chance, so that a refresh brings others.
  for (int i = Count(pool) - 1; i > 0; --i) std::swap(pool.at(i), pool.at(call.server.random.Range(0, i)));
  for (const Account* player : pool) {
    std::vector<Chara> party = PartyOf(call, *player, season.seasonId);
    // A player without a usable party is passed over before she can take up a place.
    if (party.empty()) continue;
    const PvpDifficulty difficulty = DifficultyOf(mine, StrengthOf(party));
    int& count = counts.at(ToInt(difficulty) - 1);
    // The first two of a difficulty in the shuffled order are kept, and later ones of the same
    // difficulty are skipped.
    if (count >= kEachDifficulty) continue;
    ++count;
    offered.push_back(OpponentOf(*player, std::move(party), difficulty));
  }
  // Computer parties fill each difficulty that the pool left short.
  int computer = 0;
  for (const PvpDifficulty difficulty : {PvpDifficulty::kHard, PvpDifficulty::kNormal, PvpDifficulty::kEasy}) {
    for (int& count = counts.at(ToInt(difficulty) - 1); count < kEachDifficulty; ++count) {
      // The index runs on across the difficulties, so that no two computer opponents in an offer
      // share a friend id. With no players at all it runs from 0 to 5 and each of the three
      // parties appears twice.
      offered.push_back(ComputerOpponent(computer++, difficulty));
    }
  }
  return offered;
}

}  // namespace sandbox
