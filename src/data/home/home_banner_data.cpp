/*
 * Turns a banner's master row into a ready record with its paths, target and period, and looks up
 * the banner's event anew at each call, because that result changes with the time.
 */
#include "data/home/home_banner_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/period.h"
#include "data/quest/data_manager_quest.h"

HomeBannerData::HomeBannerData(const MstBannerData& mst)
    : bannerId(mst.id),
      bannerImagePath("Texture2D/HomeBanner/home_banner_" + mst.bannerName),
      bannerImagePathByQuestTop("Texture2D/QuestTop/questtop_banner_" + mst.bannerName),
      bannerImagePathEvent("Texture2D/EventTop/eventtop_banner_" + mst.bannerName),
      bannerText(mst.bannerText),
      actionType(static_cast<ActionType>(mst.linkType)),
      actionParamURL(mst.linkAdress),
      actionParamID(mst.linkValue),
      priority(mst.priority),
      startTime(PrjUtil::ConvertTimeToDateTime(mst.startTime)),
      endTime(PrjUtil::ConvertTimeToDateTime(mst.endTime)) {
  // A movie banner takes the name as its whole path, without folder or prefix; the other two paths
  // keep theirs.
  if (actionType == ActionType::MOVE_MOVIE) bannerImagePath = mst.bannerName;
  // The address column doubles as the scene's name, so it is kept as a URL and also tried as a
  // scene.
  PrjUtil::EnumTryParse(mst.linkAdress, true, actionParamScene);
}

int HomeBannerData::eventId() const {
  // The link runs from event to banner, so the events are searched; the first match counts.
  const auto event = FirstWhere(DataManager::DmEvent().GetEventDataList(),
                                [this](const auto& held) { return held->eventBannerId == bannerId; });
  if (!event) return 0;
  const auto chapter = ValueOr(DataManager::DmQuest().QuestStaticData->chapterDataMap, event->eventChapterId);
  if (!chapter || chapter->mapDataList.empty()) return 0;
  // Only the first group of the first map decides. A missing chapter or an empty list gives 0,
  // just like a closed group.
  const auto& groups = chapter->mapDataList.front()->questGroupList;
  const bool isOpen =
      !groups.empty() && IsWithin(TimeManager::Now(), groups.front()->startTime(), groups.front()->endTime());
  return isOpen ? event->eventId : 0;
}
