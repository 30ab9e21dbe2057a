// The master records of the game as a whole: limits, player levels, banners, help and tips.
#pragma once

#include <cstdint>
#include <string>

#include "data/mst/mst_type.h"
#include "engine/base/record.h"

namespace ORVFW::Mst {

// Limits and prices for the whole game. The row has an id and a period, so the table can hold
// several settings, and a reader has to choose the one that fits the time.
struct MstAppConfig {
  static constexpr MstType kType = MstType::APP_CONFIG;
  int id = 0;
  int photoStockLimit = 0;
  int accessoryStocKLimit = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int followLimit = 0;
  int followerLimit = 0;
  int presentLimit = 0;
  int historyLimit = 0;
  // Three gauges have a recovery time and a limit: stamina, pvp and pvpspecial. The time comes
  // before its limit in all three.
  int staminaRecoveryTime = 0;
  int staminaLimit = 0;
  int pvpRecoveryTime = 0;
  int pvpLimit = 0;
  int pvpspecialRecoveryTime = 0;
  int pvpspecialLimit = 0;
  int staminaStone = 0;
  int pvpStone = 0;
  int continueStone = 0;
  // Text, unlike the three stone costs above it, so it cannot go into arithmetic without being
  // parsed.
  std::string stoneUnitPrice;
  int enableWexaweb = 0;
  RECORD(id, photoStockLimit, accessoryStocKLimit, startTime, endTime, followLimit, followerLimit, presentLimit,
         historyLimit, staminaRecoveryTime, staminaLimit, pvpRecoveryTime, pvpLimit, pvpspecialRecoveryTime,
         pvpspecialLimit, staminaStone, pvpStone, continueStone, stoneUnitPrice, enableWexaweb);
};

// What a player level needs and grants. level is the whole key, since players share one table and
// there is no levelId as for characters.
struct MstLevelData {
  static constexpr MstType kType = MstType::LEVEL_DATA;
  int level = 0;
  std::int64_t playerExp = 0;
  // The row has three release times, one after each value: experience, stamina limit and party
  // cost limit. A level can therefore open its parts at different moments.
  std::int64_t playerReleaseDatetime = 0;
  int staminaLimit = 0;
  std::int64_t staminaReleaseDatetime = 0;
  int partyCostLimit = 0;
  std::int64_t partyReleaseDatetime = 0;
  RECORD(level, playerExp, playerReleaseDatetime, staminaLimit, staminaReleaseDatetime, partyCostLimit,
         partyReleaseDatetime);
};

// Where a banner leads depends on linkType, linkValue and the address together. platform and the
// period decide whether it applies at all.
struct MstBannerData {
  static constexpr MstType kType = MstType::BANNER_DATA;
  int id = 0;
  std::string bannerName;
  std::string bannerText;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::string linkAdress;
  int linkType = 0;
  int linkValue = 0;
  int priority = 0;
  int platform = 0;
  RECORD(id, bannerName, bannerText, startTime, endTime, linkAdress, linkType, linkValue, priority, platform);
};

// Help entries form a flat table. parentId refers to the id of another entry, so the levels of the
// menu have to be built from the rows.
struct MstHelpData {
  static constexpr MstType kType = MstType::HELP_DATA;
  int id = 0;
  int labelType = 0;
  int priority = 0;
  std::string title;
  int parentId = 0;
  // Two texts and two images at most, numbered from 00. Unused parts are empty strings.
  std::string partsText00;
  std::string partsText01;
  std::string partsImage00;
  std::string partsImage01;
  RECORD(id, labelType, priority, title, parentId, partsText00, partsText01, partsImage00, partsImage01);
};

// Has a start and no end, so once a movie has begun, its row gives no moment to hide it.
struct MstMovieData {
  static constexpr MstType kType = MstType::MOVIE_DATA;
  int movieId = 0;
  std::string movieTitle;
  std::string thumbnailFilename;
  std::string movieFilename;
  std::int64_t startTime = 0;
  RECORD(movieId, movieTitle, thumbnailFilename, movieFilename, startTime);
};

// A tip is limited in two ways, by questId and by its period, and dispType tells how it is to be
// shown.
struct MstTipsData {
  static constexpr MstType kType = MstType::TIPS_DATA;
  int id = 0;
  int dispType = 0;
  std::string name;
  std::string fileName;
  std::string title;
  std::string message;
  int questId = 0;
  std::int64_t startDatetime = 0;
  std::int64_t endDatetime = 0;
  RECORD(id, dispType, name, fileName, title, message, questId, startDatetime, endDatetime);
};

// The look of the home and title screens for a period. The four models are separate fields
// lettered A to D, and RECORD uses the same spelling of their names.
struct MstGameAppearanceData {
  static constexpr MstType kType = MstType::GAME_APPEARANCE_DATA;
  int id = 0;
  std::string homeModelFllePathA;
  std::string homeModelFllePathB;
  std::string homeModelFllePathC;
  std::string homeModelFllePathD;
  std::string titleTexturePath;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  RECORD(id, homeModelFllePathA, homeModelFllePathB, homeModelFllePathC, homeModelFllePathD, titleTexturePath,
         startTime, endTime);
};

// Has no id; platform is the key. The row describes three phases, with their addresses and the
// texts that go with them.
struct MstPlatformStatusData {
  static constexpr MstType kType = MstType::PLATFORM_STATUS_DATA;
  int platform = 0;
  // Phases have starts and no ends, so one lasts until the next begins. With starts of 100, 200
  // and 300, a time of 250 falls in phase 2. Testing from the last phase backwards finds it at the
  // first start that has passed.
  std::int64_t phase1StartDatetime = 0;
  std::string phase1Url;
  std::int64_t phase2StartDatetime = 0;
  std::string phase2Url;
  // Phase 2 is the one phase with a second address, so the three phases cannot be handled as equal
  // sets of fields.
  std::string phase2Url02;
  std::int64_t phase3StartDatetime = 0;
  std::string phase3Url;
  std::string text01;
  std::string text02;
  std::string text03;
  std::string text04;
  std::string text05;
  std::string text06;
  std::string text07;
  RECORD(platform, phase1StartDatetime, phase1Url, phase2StartDatetime, phase2Url, phase2Url02, phase3StartDatetime,
         phase3Url, text01, text02, text03, text04, text05, text06, text07);
};

// A simpler banner than MstBannerData: it has no link type, link value or priority, so rows carry
// no order of their own.
struct MstAdvertiseBannerData {
  static constexpr MstType kType = MstType::ADVERTISE_BANNER_DATA;
  int id = 0;
  int platform = 0;
  std::string bannerName;
  std::string bannerText;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  // Spelled linkAddress here but linkAdress in MstBannerData and MstEventBannerData, so shared
  // code cannot use one field name for all three.
  std::string linkAddress;
  RECORD(id, platform, bannerName, bannerText, startTime, endTime, linkAddress);
};

}  // namespace ORVFW::Mst
