#include "sandbox/rules/pvp.h"

#include <algorithm>
#include <cmath>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "sandbox/rules/helpers.h"

namespace sandbox {
namespace {

constexpr int kPartySize = 3;
constexpr int kEachDifficulty = 2;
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

// A party's strength, for the difficulty: the sum of its levels.
int StrengthOf(const std::vector<Chara>& party) {
  int sum = 0;
  for (const Chara& chara : party) sum += chara.level;
  return sum;
}

// The first characters of the lender's PvP party, else of the characters that she lends.
std::vector<Chara> PartyOf(const Account& player) {
  std::vector<Chara> party;
  auto add = [&](int charaId) {
    if (charaId <= 0 || Count(party) >= kPartySize) return;
    if (FindWhere(party, [=](const Chara& c) { return c.chara_id == charaId; })) return;
    const Chara* owned = FindWhere(player.holdings.charas, [=](const Chara& c) { return c.chara_id == charaId; });
    if (!owned) return;
    Chara member = *owned;
    member.photo_list.clear();
    party.push_back(member);
  };
  if (const Decks* deck = FindWhere(player.party.decks, [](const Decks& d) { return d.deck_id == kPvpDeckId; })) {
    for (const Deck& slot : deck->deck) add(slot.chara_id);
  }
  for (const MyHelper& loan : player.party.loans) add(loan.chara_id);
  for (const Chara& chara : player.holdings.charas) add(chara.chara_id);
  return party;
}

OppUser OpponentOf(const Account& player, std::vector<Chara> party, PvpDifficulty difficulty) {
  return {.friend_id = player.holdings.player.friend_id,
          .user_name = player.holdings.player.player_name,
          .player_rank = player.holdings.player.player_rank,
          .difficulty = ToInt(difficulty),
          .opp_chara_list = std::move(party),
          .tactics_param1 = 1,
          .tactics_param2 = 1,
          .tactics_param3 = 1};
}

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

Challenges ChallengesAt(Challenges stored, std::int64_t now, std::int64_t interval, int most) {
  if (stored.count >= most || interval <= 0) return stored;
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
  const int each = won ? pvp.winAcquireCoin + (champion ? pvp.addCoinNum : 0) : pvp.loseAcquireCoin;
  return each * challenges + campaignPerChallenge * challenges + photoPerChallenge * challenges;
}

int PvpPointsOf(const MstPvpData& pvp, const std::vector<MstPvpWinningBonusData>& winning,
                const std::vector<MstPvpTurnBonusData>& turns, const std::vector<MstPvpOppBonusData>& opponents,
                int streak, int turnNum, int difficulty) {
  int streakPoints = 0;
  int streakTier = -1;
  for (const MstPvpWinningBonusData& row : winning) {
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
  const std::int64_t points = static_cast<std::int64_t>(pvp.winAcquirePoint + streakPoints) * turnOdds * opponentOdds;
  return static_cast<int>(points / (kPercent * kPercent));
}

int PvpRankOf(const std::vector<MstPvpRankData>& ranks, int points) {
  int rank = 0;
  for (const MstPvpRankData& row : ranks) {
    if (row.pvpPointMin <= points) rank = std::max(rank, row.pvpRankId);
  }
  return rank;
}

PvpSeason& PvpSeasonOf(Call& call, const MstPvpSeasonData& season) {
  std::vector<PvpSeason>& seasons = call.GetAccount().pvp.seasons;
  if (PvpSeason* held = FindWhere(seasons, [&](const PvpSeason& s) { return s.season_id == season.seasonId; })) {
    // A stand made elsewhere (the veteran's) meets its opponents at the first visit.
    if (held->offered.empty()) held->offered = DrawOpponents(call, season);
    return *held;
  }
  const MstAppConfig& config = call.server.master.At(&MstAppConfig::id, 1);
  const bool special = season.typeId == 2;
  PvpSeason& made = seasons.emplace_back(PvpSeason{.season_id = season.seasonId,
                                                   .challenges = special ? config.pvpspecialLimit : config.pvpLimit,
                                                   .challenged_at = call.now,
                                                   .deck_id = kPvpDeckId});
  made.offered = DrawOpponents(call, season);
  return made;
}

std::vector<OppUser> DrawOpponents(Call& call, const MstPvpSeasonData& season) {
  const Account& me = call.GetAccount();
  const int mine = std::max(1, StrengthOf(PartyOf(me)));
  std::vector<OppUser> offered;
  std::array<int, 4> counts{};
  std::vector<Account*> pool = OpenHelperPool(call);
  // Shuffled by the server's chance, so that a refresh brings others.
  for (int i = Count(pool) - 1; i > 0; --i) std::swap(pool.at(i), pool.at(call.server.random.Range(0, i)));
  if (season.typeId == 1) {
    const auto strongest = std::max_element(pool.begin(), pool.end(), [](const Account* a, const Account* b) {
      return a->holdings.player.player_rank < b->holdings.player.player_rank;
    });
    if (strongest != pool.end()) {
      OppUser champion = OpponentOf(**strongest, PartyOf(**strongest), PvpDifficulty::kChampion);
      champion.topRank = 1;
      offered.push_back(champion);
      pool.erase(strongest);
    }
  }
  for (const Account* player : pool) {
    if (player->holdings.player.friend_id == me.holdings.player.friend_id) continue;
    std::vector<Chara> party = PartyOf(*player);
    if (party.empty()) continue;
    const PvpDifficulty difficulty = DifficultyOf(mine, StrengthOf(party));
    int& count = counts.at(ToInt(difficulty) - 1);
    if (count >= kEachDifficulty) continue;
    ++count;
    offered.push_back(OpponentOf(*player, std::move(party), difficulty));
  }
  // Computer parties fill each difficulty that the pool left short.
  int computer = 0;
  for (const PvpDifficulty difficulty : {PvpDifficulty::kHard, PvpDifficulty::kNormal, PvpDifficulty::kEasy}) {
    for (int& count = counts.at(ToInt(difficulty) - 1); count < kEachDifficulty; ++count) {
      offered.push_back(ComputerOpponent(computer++, difficulty));
    }
  }
  return offered;
}

}  // namespace sandbox
