#include "sandbox/rules/veteran.h"

#include "data/item/item_def.h"
#include "data/mst/mst_accessory.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_home.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_picnic.h"
#include "data/new_flg_category.h"
#include "sandbox/rules/accessories.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/picnic.h"
#include "sandbox/rules/pvp.h"
#include "sandbox/rules/quests.h"
#include "sandbox/rules/tree_house_world.h"
#include "sandbox/rules/veteran_photos.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

using ItemDef::Kind;

constexpr int kRank = 30;
constexpr int kEveryMission = 0b111;
// The chapter's last quest is left to play.
constexpr std::array kCleared{10010101, 10010102, 10010103, 10010201, 10010202, 10010203, 10010301, 10010302, 30010101};
// 小楓's own story, all of it.
constexpr std::array kStoriesCleared{60010111, 60010121, 60010131};
constexpr std::array kStillToMeet{2, 8, 14, 21};
constexpr std::array kCostumes{71001, 71029};
// 小楓's bond photo, which the veteran earned with her; other photos that cannot be let go are not granted.
constexpr int kBondPhoto = 5001;
// Today's three plays of the growth quests' second level are used up.
constexpr int kSpentToday = 30010102;
constexpr int kPlaysADay = 3;
// The flags of the modes and lines that those quests have opened (the side story and chapter 1's hard mode among
// them), so that they are not announced again. The picnic's fifth slot is left for its lock to open.
constexpr std::array kAnnouncedModes{1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14, 17, 18, 19};
constexpr int kAnnounced = 2;
// The main story's arc 1.5 has been introduced, though it is not open yet.
constexpr int kMabrinIntroduction = 16;
constexpr int kIntroduced = 1;
// Chapter 1's opening has been seen.
constexpr int kFirstChapter = 1001;
constexpr int kChapterEventSeen = 1;
constexpr int kSkipTicket = 39000;
constexpr int kSkipTickets = 10;
constexpr int kPass = 1;
constexpr int kPassDays = 20;
// The guides that a mode shows on its first visit: PvP, the PelkaBoard and special PvP. The picnic's pages and the
// dojo's first visit (its masters' story and pages) are still to see.
constexpr std::array kVisitedModes{1, 9, 13};
constexpr int kVisited = 1;
// The tree house marks its first visit with a value of its own.
constexpr int kTreeHouseVisit = 14;
constexpr int kTreeHouseVisited = 2;
// The guides of a friend's level, wild release, rank, miracle and photos.
constexpr int kGrowthGuides = 5;
// Some panels of the PelkaBoard's blue and green areas, and none of the red: health and defence only, so that her
// party strikes as hard as before and her battles take as many turns.
constexpr std::array kOpenedBoardPanels{3001, 3003, 3006, 2001, 2003};

// A few of each of the picnic's play items.
constexpr int kPlayItems = 3;

// The tree house's fuels: a handful of the least, two of the next, none of the best.
constexpr std::array kFuelStock{std::pair{30791, 12}, std::pair{30792, 2}, std::pair{30793, 0}};

// The key of the large event's map that is only bought, which the veteran has not bought.
constexpr int kBoughtKey = 90026;

int StockOf(int itemId) {
  if (itemId == kSkipTicket) return kSkipTickets;
  if (itemId == kBoughtKey) return 0;
  for (const auto& [fuel, stock] : kFuelStock) {
    if (itemId == fuel) return stock;
  }
  switch (ItemDef::Id2Kind(itemId)) {
    case Kind::STONE:
      return itemId == ItemDef::ITEM_ID_STONE_FREE ? 5000 : 0;
    case Kind::COMMON:
    case Kind::EVENT_ITEM:
      return itemId == ItemDef::ITEM_ID_T_COIN ? 1'000'000 : 600;
    case Kind::PHOTO_FRAME_UP:
    case Kind::GACHA_TICKET:
      return 5;
    default:
      return 80;
  }
}

void Collect(Call& call) {
  MasterData& master = call.server.master;
  for (const MstCharaData& row : master.Rows<MstCharaData>()) Grant(call, row.id, !Contains(kStillToMeet, row.id));
  for (const MstItemCommon& row : master.Rows<MstItemCommon>()) Grant(call, row.id, StockOf(row.id));
  for (const MstPicnicPlayItemData& row : master.Rows<MstPicnicPlayItemData>()) Grant(call, row.id, kPlayItems);
  GrantVeteranPhotos(call);
  for (const MstAccessoryData& row : master.Rows<MstAccessoryData>()) Grant(call, row.id, 2);
  for (const MstHomeFurnitureData& row : master.Rows<MstHomeFurnitureData>()) {
    Grant(call, row.id, CountOf(call.GetHoldings(), row.id) == 0);
  }
  for (const int costume : kCostumes) Grant(call, costume);
  Grant(call, kBondPhoto);
}

// The earlier a friend joined, the further she has come.
void Train(Call& call, Chara& chara, int seniority) {
  const auto atLevel = [](const auto& rows, int level) {
    return *FindWhere(rows, [=](const auto& row) { return row.level == level; });
  };
  chara.level = std::max(1, 40 - 2 * seniority);
  chara.exp = atLevel(call.server.master.Rows<MstCharaLevelData>(), chara.level).charaExp;
  chara.promote_num = chara.level / 15;
  chara.kizuna_level = 1 + chara.level / 12;
  chara.kizuna_exp = atLevel(call.server.master.Rows<MstCharaKizunaLevelData>(), chara.kizuna_level).kizunaExp;
  chara.arts_level = 1 + chara.level / 30;
  chara.photo_frame_step = 1 + chara.level / 13;
}

// One battle short of the next rank, and the party's friends of their next level and bond level: the least quest
// gives more than these margins.
constexpr std::int64_t kRankShort = 40;
constexpr std::int64_t kLevelShort = 20;
constexpr std::int64_t kBondShort = 10;
constexpr int kQuestParty = 1;

void BringToTheEdge(Call& call) {
  MasterData& master = call.server.master;
  PlayerInfo& player = call.GetHoldings().player;
  if (const MstLevelData* next = master.Find(&MstLevelData::level, kRank + 1))
    player.player_exp = next->playerExp - kRankShort;
  const Decks* party =
      FindWhere(call.GetAccount().party.decks, [](const Decks& deck) { return deck.deck_id == kQuestParty; });
  for (const Deck& member : party ? party->deck : std::vector<Deck>{}) {
    Chara* chara = FindWhere(call.GetHoldings().charas, [&](const Chara& c) { return c.chara_id == member.chara_id; });
    if (!chara) continue;
    const auto& levels = master.Rows<MstCharaLevelData>();
    const auto* next = FindWhere(levels, [&](const auto& row) { return row.level == chara->level + 1; });
    if (next && chara->level < LevelCap(call, *chara)) {
      chara->exp = std::max(chara->exp, next->charaExp - kLevelShort);
    }
    const auto& bonds = master.Rows<MstCharaKizunaLevelData>();
    if (const auto* bond = FindWhere(bonds, [&](const auto& row) { return row.level == chara->kizuna_level + 1; })) {
      chara->kizuna_exp = std::max(chara->kizuna_exp, bond->kizunaExp - kBondShort);
    }
  }
}

// Friends whose growth has come to where a tab offers something: 露米 at her ordinary bond cap with a ribbon to
// release it, 栗栗 one miracle level short of the top with the bond that allows it, 金穗 at ★6 and level 80, her cap,
// so that she leads the lists and waits for the release of her level limit, 月影 at ★6 but back at level 1, so that
// one feed takes her to that cap, and 波波 of the quest party with all four stages of her wild release and every
// pocket step behind her, her gems left to exchange.
struct GrowthSample {
  int charaId = 0;
  int bondLevel = 0;
  int artsLevel = 0;
  int pocketStep = 0;
  int rank = 0;
  int promotion = 0;
  int level = 0;
};
constexpr GrowthSample kGrowthSamples[] = {{.charaId = 22, .bondLevel = 6},
                                           {.charaId = 3, .bondLevel = 5, .artsLevel = 4},
                                           {.charaId = 29, .rank = 6, .level = 80},
                                           {.charaId = 223, .rank = 6, .level = 1},
                                           {.charaId = 4, .pocketStep = 12, .promotion = 4}};

void GrowSamples(Call& call) {
  const auto& bonds = call.server.master.Rows<MstCharaKizunaLevelData>();
  for (const GrowthSample& sample : kGrowthSamples) {
    Chara* chara = FindBy(call.GetHoldings().charas, &Chara::chara_id, sample.charaId);
    if (!chara) continue;
    if (sample.bondLevel > 0) {
      chara->kizuna_level = sample.bondLevel;
      const auto* row = FindWhere(bonds, [&](const auto& bond) { return bond.level == sample.bondLevel; });
      if (row) chara->kizuna_exp = row->kizunaExp;
    }
    if (sample.artsLevel > 0) chara->arts_level = sample.artsLevel;
    if (sample.pocketStep > 0) chara->photo_frame_step = sample.pocketStep;
    if (sample.rank > 0) chara->rank = sample.rank;
    if (sample.promotion > 0) chara->promote_num = sample.promotion;
    if (sample.level > 0) {
      chara->level = sample.level;
      const auto& levels = call.server.master.Rows<MstCharaLevelData>();
      const auto* row = FindWhere(levels, [&](const auto& level) { return level.level == sample.level; });
      chara->exp = row ? row->charaExp : 0;
    }
  }
}

// Accessories worn by the friends who joined last, whom neither her parties nor their automatic formation take, so
// that her battles and party totals stay as they were: one grown, worn and locked, one worn, one bound to a friend
// who wears another, one locked without an owner and one grown without an owner.
struct AccessoryState {
  int itemId;
  int level;
  int owner;
  bool worn;
  bool locked;
};
constexpr AccessoryState kAccessoryStates[] = {
    {.itemId = 110005, .level = 6, .owner = 222, .worn = true, .locked = true},
    {.itemId = 110003, .level = 4, .owner = 322, .worn = true, .locked = false},
    {.itemId = 110004, .level = 1, .owner = 222, .worn = false, .locked = false},
    {.itemId = 110001, .level = 1, .owner = 0, .worn = false, .locked = true},
    {.itemId = 110007, .level = 3, .owner = 0, .worn = false, .locked = false},
};

void SetUpAccessories(Call& call) {
  Holdings& holdings = call.GetHoldings();
  for (const AccessoryState& state : kAccessoryStates) {
    Accessory* accessory = FindBy(holdings.accessories, &Accessory::item_id, state.itemId);
    if (!accessory) continue;
    accessory->level = state.level;
    accessory->lock_flg = state.locked ? 1 : 0;
    accessory->owner_id = state.owner;
    if (state.worn) PutOn(OwnedChara(call, state.owner), *accessory);
  }
}

// Three friends on the picnic with a ball and the balloons, and six hours of energy left.
constexpr std::array kPicnicFriends{1, 3, 4};
constexpr std::array kPicnicPlays{400101, 400211};
constexpr int kPicnicEnergy = 6 * 60 * 60;

void SetUpPicnic(Call& call) {
  PicnicState& picnic = call.GetAccount().picnic;
  for (std::size_t slot = 0; slot < kPicnicFriends.size(); ++slot)
    picnic.charas.at(slot) = {.chara_id = kPicnicFriends[slot], .resttime = CharaInterval(call, kPicnicFriends[slot])};
  for (std::size_t slot = 0; slot < kPicnicPlays.size(); ++slot)
    picnic.plays.at(slot) = {.play_id = kPicnicPlays[slot], .resttime = PlayInterval(call, kPicnicPlays[slot])};
  picnic.energy = kPicnicEnergy;
  picnic.settled = call.now;
}

// Close below the second rank of the sample season, with her PvP party and a full stock of challenges.
void StandInPvp(Call& call) {
  constexpr int kSeason = 1;
  constexpr int kPoints = 90;
  const MstAppConfig& config = call.server.master.At(&MstAppConfig::id, 1);
  call.GetAccount().pvp.seasons.push_back({.season_id = kSeason,
                                           .points = kPoints,
                                           .challenges = config.pvpLimit,
                                           .challenged_at = call.now,
                                           .deck_id = kPvpDeckId});
}

}  // namespace

void MakeVeteran(Call& call) {
  Account& account = call.GetAccount();
  PlayerInfo& player = account.holdings.player;
  player.player_rank = kRank;
  player.player_exp = call.server.master.At(&MstLevelData::level, kRank).playerExp;
  player.monthlypack_id = kPass;
  player.monthlypack_endtime = call.now + kPassDays * kMillisecondsPerDay;

  // Comes home on the last day of a week, on which both cumulative goals are reached, in the middle of a campaign.
  account.home.bonuses = {
      {.bonus_id = 1, .days = 6}, {.bonus_id = 2, .days = 29}, {.bonus_id = 3, .days = 29}, {.bonus_id = 4, .days = 2}};
  Collect(call);
  SetUpAccessories(call);
  for (int seniority = 0; Chara & chara : account.holdings.charas) Train(call, chara, seniority++);
  BringToTheEdge(call);
  GrowSamples(call);
  for (const int questId : kCleared) RecordClear(call, questId, kEveryMission);
  for (const int questId : kStoriesCleared) RecordClear(call, questId, kEveryMission);
  for (int play = 0; play < kPlaysADay; ++play) RecordClear(call, kSpentToday, kEveryMission);
  std::vector<NewFlg>& flags = account.profile.flags;
  for (const int mode : kAnnouncedModes) flags.push_back({mode, ToInt(NewFlgCategory::RELEASEMODE), kAnnounced});
  flags.push_back({kMabrinIntroduction, ToInt(NewFlgCategory::RELEASEMODE), kIntroduced});
  flags.push_back({kFirstChapter, ToInt(NewFlgCategory::QUEST), kChapterEventSeen});
  for (const int mode : kVisitedModes) flags.push_back({mode, ToInt(NewFlgCategory::COMMON), kVisited});
  flags.push_back({kTreeHouseVisit, ToInt(NewFlgCategory::COMMON), kTreeHouseVisited});
  for (int guide = 1; guide <= kGrowthGuides; ++guide) {
    flags.push_back({guide, ToInt(NewFlgCategory::CHARAGROWTUTORIAL), kVisited});
  }
  account.party.board_panels.assign(kOpenedBoardPanels.begin(), kOpenedBoardPanels.end());
  FollowAsVeteran(call);
  FurnishVeteranRoom(call);
  SetUpPicnic(call);
  StandInPvp(call);
}

}  // namespace sandbox
