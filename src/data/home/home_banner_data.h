// HomeBannerData: one banner of the home screen, and where a tap on it leads.
#pragma once

#include <string>

#include "core/scene/scene_name.h"
#include "data/mst/mst_general.h"
#include "engine/base/date_time.h"

struct HomeBannerData {
  MEMBER_ENUM(ActionType, INVALID, MOVE_GAME_SCENE, OPEN_WEBVIEW, OPEN_BROWSER, NOTICE, WEXA_OFFER, ATOM_INVITE,
              MOVE_MOVIE, MOVE_PVP_SPECIAL, FRIEND_INVITE, EXCHANGE_PLAYER);

  explicit HomeBannerData(const MstBannerData& mst);

  // The event that has this banner, while its first quest group is open; otherwise 0.
  int eventId() const;

  int bannerId;
  std::string bannerImagePath;
  std::string bannerImagePathByQuestTop;
  std::string bannerImagePathEvent;
  std::string bannerText;
  ActionType actionType;
  std::string actionParamURL;
  SceneName actionParamScene = SceneName::None;
  int actionParamID;
  int priority;
  DateTime startTime;
  DateTime endTime;
};
