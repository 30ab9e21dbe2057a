// AdvertiseBannerData: an advertising pop-up and the period in which it shows.
#pragma once

#include <string>

#include "engine/base/date_time.h"

struct AdvertiseBannerData {
  int bannerId = 0;
  int platform = 0;
  std::string bannerImagePath;
  std::string actionParamURL;
  DateTime startTime;
  DateTime endTime;
};
