/*
 * Builds a home banner from its table row, then decides at each call, from the clock and the
 * player's quest progress, what it says and whether it appears.
 */
#include "data/event/event_banner_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_event.h"
#include "data/period.h"
#include "data/quest/data_manager_quest.h"

EventBannerData::EventBannerData(const MstEventBannerData& row)
    : BannerId(row.id),
      BannerFilename("Texture2D/HomeBigBanner/home_bigbanner_" + row.bannerName),
      bannerText(row.bannerText),
      StartQuestId(row.startQuestId),
      EndQuestId(row.endQuestId),
      StartDatetime(PrjUtil::ConvertTimeToDateTime(row.startTime)),
      EndDatetime(PrjUtil::ConvertTimeToDateTime(row.endTime)),
      LinkType(static_cast<Type>(row.linkType)),
      LinkAddress(row.linkAdress),
      LinkValue(row.linkValue),
      Priority(row.priority) {}

std::string EventBannerData::BannerText() const {
  // The remaining time is worked out at the call, so a caller has to ask again to refresh it.
  return bannerText.empty() ? TimeManager::MakeTimeResidueText(TimeManager::Now(), EndDatetime) : bannerText;
}

bool EventBannerData::IsShown() const {
  const QuestDynamicData& progress = *DataManager::DmQuest().QuestDynamicData;
  // With start quest 10 and end quest 20, the banner needs a progress record of 10, cleared or
  // not, and goes once 20 is cleared.
  return IsStrictlyWithin(TimeManager::Now(), StartDatetime, EndDatetime) &&
         (StartQuestId == 0 || progress.Find(StartQuestId)) && (EndQuestId == 0 || !progress.IsClear(EndQuestId));
}
