// What PvP allows and pays, as plain functions of counts and master rows; and the player's stand in a season.
#pragma once

#include <cstdint>
#include <vector>

#include "data/mst/mst_pvp.h"
#include "sandbox/frame/call.h"

namespace sandbox {

inline constexpr int kPvpRecoveryItem = 30100;
inline constexpr int kPvpDeckId = 101;
// The computer parties' friend ids, below the pool's.
inline constexpr int kFirstComputerFriendId = 19'000'001;

// The challenges of a season at `now`: they refill one each `interval` milliseconds up to `most`, and the begun
// period is kept; a stock at or above the most, reached with items, stays as it is.
struct Challenges {
  int count = 0;
  std::int64_t at = 0;
};
Challenges ChallengesAt(Challenges stored, std::int64_t now, std::int64_t interval, int most);

// The opponents' difficulties, as the client numbers them.
enum class PvpDifficulty { kHard = 1, kNormal = 2, kEasy = 3, kChampion = 4 };

// The difficulty of an opponent of `theirs` strength against `mine`: a tenth stronger is hard, a tenth weaker easy.
PvpDifficulty DifficultyOf(int mine, int theirs);

// The coins of one battle, as the result screen explains them: the win or loss coins (with the champion's extra) for
// each challenge taken, and the campaign's and the photos' extra per challenge.
int PvpCoins(const MstPvpData& pvp, bool won, bool champion, int challenges, int campaignPerChallenge,
             int photoPerChallenge);

// The points that a win adds: the base and the streak tier reached, times the turn tier and the difficulty factor,
// rounded down. A loss adds none.
int PvpPointsOf(const MstPvpData& pvp, const std::vector<MstPvpWinningBonusData>& winning,
                const std::vector<MstPvpTurnBonusData>& turns, const std::vector<MstPvpOppBonusData>& opponents,
                int streak, int turnNum, int difficulty);

// The rank of `points` in a season of `pvpId`: 0 below the first.
int PvpRankOf(const std::vector<MstPvpRankData>& ranks, int points);

// The player's record of a season, made at the first visit with a full stock and the PvP party.
PvpSeason& PvpSeasonOf(Call& call, const MstPvpSeasonData& season);

// Opponents for the season: pool players' parties of each difficulty, a champion in a NORMAL season, and computer
// parties where the pool has too few.
std::vector<OppUser> DrawOpponents(Call& call, const MstPvpSeasonData& season);

}  // namespace sandbox
