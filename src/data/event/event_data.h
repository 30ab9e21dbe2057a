// EventData: one time-limited event, with its missions, bonus characters and pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace ORVFW::Mst {
struct MstEventData;
}

NAMED_ENUM(EventCategory, INVARID, Scenario, Growth, Large, Mission, Tower, Coop, WildRelease, SpecialPvp);

struct EventImageData {
  MEMBER_ENUM(ImageType, Undefined, Tips, PickUp);

  int EventId = 0;
  ImageType Type{};
  int Sort = 0;
  std::string ImagePath;
};

struct EventData {
  struct Bonus {
    int Id = 0;  // A character.
    int Ratio = 0;
  };

  // The character that the player picked for a growth event.
  struct GrowthCharaData {
    // From server times; 0 becomes the start of the year 2000.
    GrowthCharaData(Bonus bonus, std::int64_t selectTime, std::int64_t clearTime);

    int Id() const { return growthChara.Id; }
    int Ratio() const { return growthChara.Ratio; }

    Bonus growthChara;
    DateTime charaSelectDatetime;
    DateTime questClearDatetime;
  };

  // Takes the row's own columns; the manager fills the lists that come from other tables.
  explicit EventData(const ORVFW::Mst::MstEventData& row);

  std::string StoryFilename() const { return "Texture2D/EventTopPhoto/" + storyFilename; }
  const std::string& MissionBannerFilename() const { return missionBannerFilename; }

  // Now lies within the period: the first counts both its ends, the second neither.
  bool IsOpen() const;
  bool IsEnableEvent() const;
  bool IsEnableBannerByQuestTop() const;
  // Every map of the chapter has quest groups, and now lies within their span.
  bool IsEnableChapter() const;
  // True until a growth quest of the event has been cleared.
  bool GrowthCharaSelectEnabled() const;

  int eventId;
  std::string eventName;
  EventCategory eventCategory;
  int eventBannerId;
  int eventChapterId;
  int hardopenQuestOneid;
  int extraopenQuestOneid;
  int eventMissionGroupId;
  std::vector<int> missionIdList;  // Ascending.
  int eventGachaId;
  std::vector<int> eventShopIdList;
  std::vector<int> eventCoinIdList;
  int dispCharaId;
  std::string dispCharaBodyMotion;
  std::string dispCharaFaceMotion;
  int modeUIType;
  std::string storyFilename;
  std::string missionBannerFilename;
  std::string bgFilename;
  std::string missionIconFilename;
  DateTime ResetTime;  // A time of day on 2000-01-01; 1900-01-01 without one.
  std::vector<Bonus> GrowthCharaList;
  std::vector<int> GrowthQuestGroupList;
  GrowthCharaData SelectGrowthCharaData{{}, 0, 0};
  int GrowthSelcharaRatio;
  bool homeDispFlg;
  std::vector<EventImageData> eventImageDataList;
  DateTime startDatetime;
  DateTime endDatetime;
  int openKeyPaidItemID;
};
