#include "data/home/home_banner_data.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/diagnostics.h"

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
  if (actionType == ActionType::MOVE_MOVIE) bannerImagePath = mst.bannerName;
  PrjUtil::EnumTryParse(mst.linkAdress, true, actionParamScene);
}

int HomeBannerData::eventId() const {
  Unbuilt("DataManagerEvent");
  return 0;
}
