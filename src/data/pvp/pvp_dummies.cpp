// The placeholder season, on which a battle and its result fall back when their own is not held.
#include "core/time/time_manager.h"
#include "data/battle/debug_party.h"
#include "data/parameter_assets.h"
#include "data/pvp/pvp_dynamic_data.h"

namespace {

constexpr int kPvpCoinId = 30103;
constexpr int kTierCount = 3;
constexpr int kEnemyCount = 5;

// Call it with rising tiers, because the look-ups expect ascending lists. Tiers 0, 1 and 2 give
// the point ranges 0 to 99, 100 to 199 and 200 to 299, with 200, 400 and 600 coins.
void AddTier(PvpStaticData& season, int tier) {
  season.rankMstList.emplace_back(Share(MstPvpRankData{.pvpRankName = fmt::format("ランク{}", tier + 1),
                                                       .pvpPointMin = tier * 100,
                                                       .pvpPointMax = tier * 100 + 99,
                                                       .itemId00 = ItemDef::ITEM_ID_T_COIN,
                                                       .itemNum00 = (tier + 1) * 200}));
  // The thresholds are 0, 2 and 4, so a streak of 3 wins finds the row for 2. The turn rows below
  // use the same steps.
  season.winningBonusList.emplace_back(Share(MstPvpWinningBonusData{.winningNum = tier * 2, .winAcquirePoint = 10}));
  season.turnBonusList.emplace_back(Share(MstPvpTurnBonusData{.turnNum = tier * 2, .pointOdds = 10}));
  // The odds are percentages: 100, 150 and 200 for the strengths 1 to 3. There is no row for a
  // champion, for whom PvPEndResult falls back to the factor 1.
  season.oppBonusList.emplace_back(Share(MstPvpOppBonusData{.strength = tier + 1, .pointOdds = 100 + tier * 50}));
  season.pvpDefenseList.emplace_back(
      Share(MstPvpDefenseData{.winNum = 1 + tier * 4, .itemId00 = kPvpCoinId, .itemNum00 = tier * 300}));
}

}  // namespace

// The id is not used: each call gives the same content, and seasonId, type and period keep their
// defaults.
Shared<PvpStaticData> PvpStaticData::MakeDummy(int /*id*/) {
  PvpStaticData season{.baseData = Share(MstPvpData{.pvpId = 1,
                                                    .winAcquirePoint = 400,
                                                    .winAcquireCoin = 100,
                                                    .loseAcquireCoin = 30,
                                                    .winAcquireExp = 200,
                                                    .winAcquireKizuna = 300,
                                                    .stagePresetId = "SD_pvpstadium_noon_a"}),
                       .rewardItemId = kPvpCoinId,
                       .spBattleTurnNum = 10};
  for (int tier = 0; tier < kTierCount; ++tier) AddTier(season, tier);
  // BuildRanks fills the reward lists from the rank rows, so they can only be emptied after it.
  season.BuildRanks();
  // Nothing may be announced as won.
  for (const auto& rank : season.rankInfoList) rank->rewardItemList.clear();
  return Share(std::move(season));
}

// Expects an id that is not negative. The ids 1 to 5 give the tiers 1, 2, 0, 1 and 2, and the
// difficulty is one higher, so that it never becomes INVALID.
Shared<PvpDynamicData::EnemyInfo> PvpDynamicData::EnemyInfo::MakeDummy(int id) {
  const int tier = id % kTierCount;
  const auto enemy = MakeShared<EnemyInfo>();
  enemy->oppUser.friend_id = id;
  enemy->userName = fmt::format("ダミー{}", id);
  enemy->userLevel = id + 1;
  enemy->difficulty = static_cast<Difficulty>(tier + 1);
  const std::string path = fmt::format("Charas/Parameter/DebugParty/PvpData/DebugParty_pvp_enemy_{}_1", tier);
  // If the party is not found, the opponent keeps an empty default deck.
  if (const auto party = ParameterAssets::Current().Record<DebugParty>(path)) enemy->deckInfo = DeckInfo(*party);
  return enemy;
}

// The 60 points lie in the lowest rank of the placeholder season, which reaches up to 99. The
// stock holds 3 of at most 5 challenges, with a recovery time of 300 seconds.
Shared<PvpDynamicData> PvpDynamicData::MakeDummy(int id) {
  const auto data = MakeShared<PvpDynamicData>();
  data->seasonId = id;
  data->userInfo = {
      .pvpPoint = 60,
      .currentDeckId = 1,
      .pvpStaminaInfo = MakeShared<StaminaInfo>(3, TimeManager::SystemNow().ticks, TimeManager::Second2Tick(300), 5)};
  for (int enemy = 1; enemy <= kEnemyCount; ++enemy) data->enemyInfoList.push_back(EnemyInfo::MakeDummy(enemy));
  // Both flags are set, and previous rank, previous season and two defence entries are filled in,
  // so GetSelectorEffect reports a reset as well as defence bonuses.
  data->isHappenReset = true;
  data->isHappenDefenseBonus = true;
  data->pvpRankBeforReset = 3;
  data->pvpSeasonIdBeforReset = 1;
  data->defenseResultList = {{TimeManager::Now(), 1, 2, {ItemData(kPvpCoinId, 10)}},
                             {TimeManager::Now(), 11, 20, {ItemData(kPvpCoinId, 50)}}};
  return data;
}
