/*
 * Chooses the tips that suit a change of scene. EligibleTips settles one kind from the two scenes
 * and the arguments, then filters the table by kind, period and cleared quest. It also works
 * before the data root is set up, with the master's own table and no cleared quests.
 */
#include "ui/shell/loading/tips.h"

#include "core/prj_util.h"
#include "core/scene/scene_facts.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

// A tip's dispType.
enum Kind { kGeneral, kSpecialPvp, kTreeHouse };

Kind KindFor(SceneName previous, const SceneRequest& next) {
  using enum SceneName;
  // Missing arguments, or those of another type, give null here and so fall through to the other
  // kinds.
  const auto* pvp = dynamic_cast<const TellsPvpSeason*>(next.args.Get());
  if (pvp && (next.name == SceneBattle || next.name == ScenePvp || next.name == ScenePvpDeck)) {
    const auto season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(pvp->GetPvpSeasonId());
    if (season && season->type == PvpStaticData::Type::SPECIAL) return kSpecialPvp;
  }
  // Special PvP was tested first, so going from the tree house into a special season gives PvP
  // tips.
  return previous == SceneTreeHouse || next.name == SceneTreeHouse ? kTreeHouse : kGeneral;
}

// The data root builds its tables only after the title, and the first download comes before that.
MstRows<MstTipsData> AllTips() {
  if (DataManager::Instance() && !DataManager::DmServerMst().mstTipsDataList.empty())
    return DataManager::DmServerMst().mstTipsDataList;
  const Ref<MstManager> mst = MstManager::Instance();
  return mst ? mst->GetMst<MstTipsData>() : MstRows<MstTipsData>();
}

}  // namespace

MstRows<MstTipsData> EligibleTips(SceneName previous, const SceneRequest& next) {
  const std::int64_t now = PrjUtil::ConvertTicksToTime(TimeManager::Now().ticks);
  // Empty until the data is set up, which leaves only the tips with questId 0.
  std::vector<int> cleared;
  if (DataManager::Instance() && DataManager::Instance()->IsSetupData)
    cleared = DataManager::DmQuest().GetPlayableQuestIdList(true);
  return Where(AllTips(), [&, kind = KindFor(previous, next)](const MstRow<MstTipsData>& tip) {
    return tip->dispType == kind && tip->startDatetime <= now && now <= tip->endDatetime &&
           (tip->questId == 0 || Contains(cleared, tip->questId));
  });
}
