// EventBannerData: one of the home screen's large banners, and where a tap on it leads.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace ORVFW::Mst {
struct MstEventBannerData;
}

struct EventBannerData {
  MEMBER_ENUM(Type, Invalid, Move, WebView, Browser, HomeInfo, Wexa, AtomInvite, FriendInvite);

  explicit EventBannerData(const ORVFW::Mst::MstEventBannerData& row);

  // Its own text, or else the time that remains.
  std::string BannerText() const;
  // Within its period, from when the start quest is playable until the end quest is cleared.
  bool IsShown() const;

  int BannerId;
  std::string BannerFilename;
  std::string bannerText;
  // 0 sets no condition.
  int StartQuestId;
  int EndQuestId;
  DateTime StartDatetime;
  DateTime EndDatetime;
  Type LinkType;
  std::string LinkAddress;
  int LinkValue;
  int Priority;
};
