// The parties of the PvP lobby over the sample world's veteran: a member of an opponent's party, or of the player's
// own, wears the event mark only in a special season, and only as a bonus character of that season's event; a normal
// season shows no event marks, whatever event runs beside it. The player's own members show their photo pockets' level.
#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/pvp/data_manager_pvp.h"
#include "pvp/lobby/pvp_enemies.h"
#include "pvp/lobby/pvp_views.h"
#include "tests/support/ui/icon_test.h"

namespace {

// A bonus character of the special season's event, one of another event that runs beside it, and one of none.
constexpr int kSpecialBonus = 4;
constexpr int kOtherEventsBonus = 29;
constexpr int kNoBonus = 1;

class LobbyPartiesTest : public IconTest {
 protected:
  Shared<PvpPackData> Season(PvpStaticData::Type type) {
    DataManagerPvp& pvps = DataManager::DmPvp();
    pvps.RequestGetPvpInfo(false, 0);
    if (!Answered()) return nullptr;
    return pvps.GetPvpPackDataBySeasonID(pvps.GetSeasonIdByNow(TimeManager::Now(), type));
  }
};

TEST_F(LobbyPartiesTest, AMemberWearsTheEventMarkOnlyAsABonusOfTheSpecialSeasonsEvent) {
  using enum PvpStaticData::Type;
  const struct {
    PvpStaticData::Type season;
    int chara;
    bool marked;
  } cases[] = {{SPECIAL, kSpecialBonus, true}, {SPECIAL, kOtherEventsBonus, false}, {SPECIAL, kNoBonus, false},
               {NORMAL, kSpecialBonus, false}, {NORMAL, kOtherEventsBonus, false},  {NORMAL, kNoBonus, false}};
  for (const auto& [kind, chara, marked] : cases) {
    const Shared<PvpPackData> pack = Season(kind);
    ASSERT_TRUE(pack && pack->staticData->type == kind) << EnumName(kind);
    ASSERT_FALSE(pack->dynamicData->enemyInfoList.empty()) << EnumName(kind);
    PvpDynamicData::EnemyInfo enemy = *pack->dynamicData->enemyInfoList.front();
    ASSERT_FALSE(enemy.deckInfo.deckData.empty());
    enemy.deckInfo.deckData.front() = CharaPackData::MakeInitial(chara);
    Node& item = Resources::Instantiate("ScenePvp/GUI/Prefab/Pvp_ListBar_Friend", panel);
    pvp::GUIEnemy plate(item);
    plate.Update(enemy, *pack, {});
    const pvp::PvpEnemyView view(item);
    ASSERT_FALSE(view.iconCharaList.empty());
    Node& icon = view.iconCharaList.front()->GetNode();
    EXPECT_TRUE(icon.IsActive()) << EnumName(kind) << " " << chara;
    EXPECT_EQ(icon.At("Face/Mark_Event"_path).IsActive(), marked) << EnumName(kind) << " season, character " << chara;
    EXPECT_FALSE(icon.At("Face/PhotoPocket"_path).IsActive()) << EnumName(kind) << " " << chara;
    // The same character in the player's own party.
    pvp::ShowOwnMember(*view.iconCharaList.front(), enemy.deckInfo.deckData.front(), pack->staticData->spEventId,
                       kind == SPECIAL);
    EXPECT_EQ(icon.At("Face/Mark_Event"_path).IsActive(), marked) << EnumName(kind) << " season, own " << chara;
    EXPECT_TRUE(icon.At("Face/PhotoPocket"_path).IsActive()) << EnumName(kind) << " season, own " << chara;
    item.Destroy();
  }
}

}  // namespace
