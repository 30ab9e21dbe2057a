// The sample world as the client sees it, all the way from the packer through the sandbox.
#include "tests/support/data/sample_world.h"

#include <gmock/gmock.h>

#include "core/prj_util.h"
#include "data/battle/enemy_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/mission/data_manager_mission.h"
#include "data/mst/mst_records.h"
#include "data/photo/data_manager_photo.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/shop/data_manager_shop.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "net/login/login_manager.h"

namespace {

using testing::IsEmpty;
using testing::Not;

bool IsItem(int id) { return static_cast<bool>(DataManager::DmItem().GetItemStaticBase(id)); }

// The end of 2089 on the server's clock, in milliseconds since 1970: later than any test or journey runs.
constexpr std::int64_t kFarFuture = 3'786'825'600'000;
// A login campaign tells its period only while its end lies less than ten years ahead, so the welcome campaign's own
// end is the end of 2035: no sooner than its December.
constexpr std::int64_t kWelcomeCampaignEnd = 2'080'080'000'000;

// Calls `check(name, value)` for each field of the row.
template <class Row, class Check>
void ForEachField(Row row, Check check) {
  const Value record = Value::Of(row);
  for (const FieldInfo& field : record.Fields()) check(ToLower(field.name), record.Field(field));
}

bool EndsAPeriod(const std::string& name, const Value& value) {
  return value.template Is<std::int64_t>() && HasText(name, "end") && !HasText(name, "endtype");
}

// Every field of the served table that is named like an item id holds one, or none; and every time that ends a
// period lies after the sandbox's present, since a row without an end ended in 1970 and one that has ended shows
// nothing. The sandbox's calendar may end a period within the week or the month.
// The dojo's season before the present one is served as it ended: its result is the one that is tallied.
template <class Row>
constexpr int kEndedRowsKept = Row::kType == MstType::TRAINING_SEASON_DATA ? 1 : 0;

template <class Row>
void ExpectKnownItemsAndOpenPeriods(const MstManager& mst, std::int64_t now, const Row&) {
  int ended = 0;
  for (const auto& held : mst.GetMst<Row>()) {
    ForEachField(*held, [now, &ended](const std::string& name, const Value& value) {
      const std::string where = EnumName(Row::kType) + " " + name;
      if (HasText(name, "itemid") && name != "compitemid") {
        const int id = value.template As<int>();
        EXPECT_TRUE(id <= 0 || IsItem(id)) << where << " " << id;
      } else if (EndsAPeriod(name, value) && value.template As<std::int64_t>() <= now) {
        EXPECT_LT(ended++, kEndedRowsKept<Row>) << where;
      }
    });
  }
}

// Every time that ends a period in the packed table lies far ahead, so that no period of the sample world ends
// whenever the tests run, and the sandbox's calendar renews it for ever. A co-op event's hard quests come and go within
// its turn, which the calendar ends as the next event opens: their windows are the days of that turn.
template <class Row>
void ExpectLastingPeriods(const std::filesystem::path& packed, const Row&) {
  if constexpr (Row::kType == MstType::EVENT_COOP_HARD_QUEST_DATA) return;
  const std::filesystem::path file = packed / (EnumName(Row::kType) + ".json");
  const std::optional<std::string> text = ReadFile(file);
  ASSERT_TRUE(text) << file;
  for (const Row& row : FromJson<std::vector<Row>>(*text)) {
    ForEachField(row, [](const std::string& name, const Value& value) {
      if (!EndsAPeriod(name, value)) return;
      const bool toldCampaign = Row::kType == MstType::BONUS_PRESET_DATA && name == "enddatetime";
      EXPECT_GE(value.template As<std::int64_t>(), toldCampaign ? kWelcomeCampaignEnd : kFarFuture)
          << EnumName(Row::kType) << " " << name;
    });
  }
}

void ExpectEffective(const Shared<CharaStaticAction>& action) {
  ASSERT_TRUE(action);
  SCOPED_TRACE(action->actionName);
  EXPECT_FALSE(action->damageList.empty() && action->buffList.empty());
  EXPECT_FALSE(HasText(action->MakeSkillText(1), "["));
  for (const auto& hit : action->damageList) EXPECT_TRUE(hit.damageRate > 0 && ToInt(hit.targetType) != 0);
  for (const auto& buff : action->buffList) {
    EXPECT_TRUE(buff.successRate > 0 && ToInt(buff.buffType) != 0 && ToInt(buff.targetType) != 0);
  }
}

void ExpectEffective(const Shared<CharaStaticAbility>& ability) {
  ASSERT_TRUE(ability);
  EXPECT_FALSE(ability->buffList.empty() && ability->gutsList.empty()) << ability->abilityName;
  // A passive has no chosen target to fall back on.
  for (const auto& buff : ability->buffList) EXPECT_GT(buff.targetType, CharaDef::ActionTargetType::DEFAULT);
}

TEST_F(SampleWorld, HasNoLooseEnds) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const std::int64_t now = TimeInDays(0);
  std::apply([&](const auto&... rows) { (ExpectKnownItemsAndOpenPeriods(mst, now, rows), ...); }, MstRecords{});
  const std::filesystem::path packed = ProgramFolder() / "content/server/mst";
  std::apply([&](const auto&... rows) { (ExpectLastingPeriods(packed, rows), ...); }, MstRecords{});
  for (const int id :
       {1,     3,     4,     6,     7,     21,    22,    29,    197,   222,   223,   322,   2001,  7001,  14001,
        17101, 30001, 30002, 30100, 30101, 30102, 30103, 30104, 30119, 30130, 30133, 30790, 80001, 100003}) {
    EXPECT_TRUE(IsItem(id)) << "the code assumes " << id;
  }

  const DataManagerChara& charas = DataManager::DmChara();
  for (const auto& row : mst.GetMst<MstCharaData>()) {
    SCOPED_TRACE(row->name);
    const auto chara = charas.GetCharaStaticData(row->id);
    ASSERT_TRUE(chara && chara->waitActionData);
    for (const auto& action : {chara->normalAttackData, chara->specialAttackData, chara->artsData})
      ExpectEffective(action);
    for (const auto& ability : {chara->abilityData.at(0), chara->spAbilityData}) ExpectEffective(ability);
    EXPECT_TRUE(chara->baseData.hpParamLv1 > 0 && chara->maxPromoteNum > 0);
  }
  for (const auto& [id, photo] : DataManager::DmPhoto().GetPhotoStaticMap()) {
    ASSERT_TRUE(photo->rarityData) << id;
    if (photo->baseData.isForbiddenEquip()) continue;
    for (const auto& ability : {photo->abilityData, photo->abilityDataMax}) ExpectEffective(ability);
  }
  for (const auto& row : mst.GetMst<MstQuestEnemyData>()) {
    const auto enemy = charas.GetEnemyStaticData(row->enemyCharaId);
    ASSERT_TRUE(enemy) << row->enemyCharaId;
    const auto& attacks = enemy->normalAttackData.attackList;
    EXPECT_TRUE(FindWhere(attacks, [](const auto& attack) { return attack.death.empty() && attack.alive.empty(); }));
    for (const auto& attack : attacks) ExpectEffective(attack.param);
    ExpectEffective(enemy->artsData);
  }

  const auto enemyIds = Select(mst.GetMst<MstQuestEnemyData>(), [](const auto& row) { return row->enemyId; });
  for (const auto& set : mst.GetMst<MstQuestEnemiesData>()) {
    for (const int id : {set->enemyId00, set->enemyId01, set->enemyId02, set->enemyId03, set->enemyId04}) {
      EXPECT_TRUE(id == 0 || Contains(enemyIds, id)) << id;
    }
  }
  for (const auto& quest : DataManager::DmQuest().QuestStaticData->oneDataList) {
    EXPECT_TRUE(DataManager::DmQuest().GetQuestOnePackData(quest->questId)) << quest->questId << " hangs on no chapter";
    EXPECT_EQ(quest->waveData.waveList.empty(), quest->StoryOnly) << quest->questId;
    for (const auto& wave : quest->waveData.waveList) EXPECT_THAT(wave.enemyList, Not(IsEmpty())) << quest->questId;
  }
}

// The news button and the day's first visit home open the notices, so there is one; and every banner that the web view
// opens names a page below the address that the login gives, so that it follows the server and is served there.
// The detail window offers the face icons that promotions open; the catalogue must hold each of them.
TEST_F(SampleWorld, EveryFriendHasHerFaceIcons) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const std::optional<std::string> catalogue = ReadFile(ProgramFolder() / "content/server/assets/ab_list.txt");
  ASSERT_TRUE(catalogue);
  for (const auto& row : mst.GetMst<MstCharaData>()) {
    for (const int face : {2, 3, 4}) {
      for (const char* kind : {"icon_chara_", "icon_chara_mini_"}) {
        const std::string name = fmt::format("{}{:04}_{:02}.png\t", kind, row->id, face);
        EXPECT_TRUE(HasText(*catalogue, name)) << name;
      }
    }
  }
}

TEST_F(SampleWorld, OpensItsBannersOnServedPages) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  using enum HomeBannerData::ActionType;
  DataManager::DmHome().UpdateHomeBanner();
  const auto pages = Where(DataManager::DmHome().GetHomeBannerList(), [](const Shared<HomeBannerData>& banner) {
    return banner->actionType == NOTICE || banner->actionType == OPEN_WEBVIEW;
  });
  EXPECT_TRUE(FindWhere(pages, [](const auto& banner) { return banner->actionType == NOTICE; }));
  for (const Shared<HomeBannerData>& banner : pages) {
    const std::string& address = banner->actionParamURL;
    EXPECT_FALSE(address.empty() || address.starts_with("http") || address.starts_with('/')) << address;
    const auto page = platform::Http::Current().Get(ORVFW::Login::LoginManager::WebViewBaseURL() + address);
    platform::Http::Current().Await(*page);
    EXPECT_EQ(page->Status(), 200) << address;
    EXPECT_TRUE(HasText(page->Body(), "<title>")) << address;
  }
}

// Whether the player is close enough to the friend of a story's group: nobody needs to be for a first episode.
bool IsCloseEnough(const QuestStaticQuestGroup& group) {
  if (group.targetCharaId < 1 || group.questGroupId % 10 <= 1) return true;
  const auto chara = ValueOr(DataManager::DmChara().GetUserCharaMap(), group.targetCharaId);
  return chara && chara->dynamicData->kizunaLevel >= group.targetCharaKizunaLevel() &&
         chara->dynamicData->artsLevel >= group.targetCharaArtsLevel();
}

// A quest is playable exactly when the server has given it a progress record, and it gives one to each quest whose
// group is on, whose conditions are cleared and, in a friend's story, whose friend is close enough.
void ExpectRecordsForExactlyTheOpenQuests(const MstManager& mst) {
  const DataManagerQuest& quests = DataManager::DmQuest();
  const DateTime now = Clock::Current().UtcNow();
  for (const auto& row : mst.GetMst<MstQuestQuestoneData>()) {
    const auto group = FirstWhere(mst.GetMst<MstQuestQuestgroupData>(),
                                  [&](const auto& held) { return held->questGroupId == row->questGroupId; });
    ASSERT_TRUE(group) << row->questOneId;
    const bool isOn = PrjUtil::ConvertTimeToDateTime(group->startDatetime) <= now &&
                      now <= PrjUtil::ConvertTimeToDateTime(group->endDatetime);
    const bool isCleared = std::ranges::all_of(
        std::array{row->relQuestId1, row->relQuestId2, row->relQuestId3, row->relQuestId4, row->relQuestId5},
        [&](int id) { return id == 0 || quests.QuestDynamicData->IsClear(id); });
    const bool isClose = IsCloseEnough(*quests.QuestStaticData->groupDataMap.at(row->questGroupId));
    EXPECT_EQ(static_cast<bool>(quests.QuestDynamicData->Find(row->questOneId)), isOn && isCleared && isClose)
        << row->questOneId;
  }
}

struct Player {
  const char* name;
  int charas;
  bool hasClearedFirstQuest;
  int bonuses;
  // A group with missions to claim: the veteran received the general ones long ago, and has today's.
  MissionType claimable;
};

class SamplePlayer : public SampleWorld, public testing::WithParamInterface<Player> {};

TEST_P(SamplePlayer, GetsAllItsDataAndClaimsItsMissions) {
  ASSERT_NO_FATAL_FAILURE(Enter(GetParam().name));
  void (*const requests[])() = {
      [] { DataManager::DmUserInfo().RequestGetLoanPackList(); },
      [] { DataManager::DmUserInfo().RequestGetUserOption(); },
      [] { DataManager::DmPurchase().RequestGetPurchaseInternalList(); },
      [] { DataManager::DmQuest().RequestGetUserQuestInfo(); },
      [] { DataManager::DmMission().RequestGetMissionList(); },
      [] { DataManager::DmChMission().RequestGetMissionList(); },
      [] { DataManager::DmItem().RequestGetNewFlag(); },
      [] { DataManager::DmShop().RequestGetShopList(); },
      [] { DataManager::DmHome().RequestGetFriendInviteUrl(); },
      [] { DataManager::DmHome().RequestGetCollaboUrl(); },
      [] { DataManager::DmUserInfo().RequestActionUpdateUserOption(*DataManager::DmUserInfo().optionData); },
      [] { DataManager::DmQuest().RequestActionBattleRestartCheck(0); },
      [] { DataManager::DmPvp().RequestGetPvpInfo(false, 0); },
      [] { DataManager::DmDeck().RequestActionGetPvpDeck(); },
      [] { DataManager::DmTraining().RequestGetTrainingInfo(); },
      [] { DataManager::DmChara().RequestUpdateTotalPelkaStatus(); },
      [] { DataManager::DmHome().RequestCheckHome(); },
      [] { DataManager::DmGacha().RequestGetGachaList(); },
      [] { DataManager::DmPicnic().RequestPicnicGetUserData(); },
  };
  for (int i = 0; i < Count(requests); ++i) {
    requests[i]();
    ASSERT_TRUE(Answered()) << "request " << i;
  }

  EXPECT_EQ(Count(DataManager::DmChara().GetUserCharaMap()), GetParam().charas);
  EXPECT_EQ(DataManager::DmQuest().QuestDynamicData->IsClear(10010101), GetParam().hasClearedFirstQuest);
  ExpectRecordsForExactlyTheOpenQuests(mst);
  EXPECT_EQ(Count(DataManager::DmHome().GetHomeCheckResult()->loginBonusList), GetParam().bonuses);
  // The first step of the chain, the first box, and the ticket's gacha only while a ticket is held; the special PvP
  // season's event gacha (11) last.
  std::vector<int> listed = {1, 2, 3, 6, 8, 9, 10, 50012, 11};
  if (DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_GACHA_TICKET_RARITY4).num > 0) {
    listed.insert(std::ranges::find(listed, 8), 7);
  }
  std::vector<int> gachaIds;
  for (const auto& pack : DataManager::DmGacha().GetGachaPackDataList().value()) gachaIds.push_back(pack->gachaId);
  EXPECT_EQ(gachaIds, listed);
  EXPECT_THAT(DataManager::DmShop().GetShopData(30)->oneDataList, Not(IsEmpty()));
  EXPECT_TRUE(DataManager::DmEvent().GetEventData(1));
  for (const int id : {1, 101, 201, 202, 203, 204, 205, 206, 207}) {
    EXPECT_GT(DataManager::DmDeck().GetUserDeckById(id)->CalcDeckPelkaStatusWithPhoto(false), 0);
  }

  DataManagerMission& missions = DataManager::DmMission();
  const MissionType claimable = GetParam().claimable;
  ASSERT_GT(missions.GetUserClearMissionNum(claimable, false), 0);
  missions.RequestActionMissionRewardAll(claimable, false);
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(missions.CompareResultItemAllReceived());
  missions.RequestGetMissionList();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(missions.GetUserClearMissionNum(claimable, false), 0);
}

INSTANTIATE_TEST_SUITE_P(, SamplePlayer,
                         testing::Values(Player{"starter", 7, false, 4, MissionType::TOTAL},
                                         Player{"veteran", 21, true, 4, MissionType::DAILY},
                                         Player{"new", 7, false, 0, MissionType::TOTAL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
