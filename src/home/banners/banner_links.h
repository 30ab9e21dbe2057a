// Which banners the home shows, and where a tap on one leads.
#pragma once

#include <vector>

#include "core/scene/scene_name.h"
#include "data/event/event_banner_data.h"
#include "data/home/home_banner_data.h"

// The current banners, but those of movies and of mission events, which have their own buttons on the menu bar.
std::vector<Shared<HomeBannerData>> MakeHomeBannerList();

// Each opens a page at once, or gives the scene to move to.
SceneRequest FollowBanner(const HomeBannerData& banner);
SceneRequest FollowBanner(const EventBannerData& banner);
