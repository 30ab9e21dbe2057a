/*
 * Chooses the banners that the home shows and turns a tap on one into an action. The two
 * FollowBanner overloads read a home banner's action or an event banner's link type and pass its
 * value, address or scene to small helpers. Helpers for scenes return a request for the caller to
 * carry out, while those for pages open them at once and return an empty one. No state is kept
 * here: events, seasons and invitation addresses are read from their managers when needed.
 */
#include "home/banners/banner_links.h"

#include "core/analytics/offer_wall.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/scene_args/scene_story_view_args.h"
#include "engine/platform/device.h"
#include "ui/shell/feature_windows.h"

namespace {

using Action = HomeBannerData::ActionType;

// As the link value of a story view banner, 1 selects the movie view; other values leave the view
// type at its default.
constexpr int kMovieListLink = 1;

SceneRequest ToEvent(int eventId) {
  const auto args = MakeShared<SceneQuestArgs>();
  args->selectEventId = eventId;
  return {SceneName::SceneQuest, args};
}

SceneRequest ToScene(SceneName scene, int linkValue) {
  if (scene == SceneName::SceneShop) {
    const auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = SceneName::SceneHome;
    args->shopId = linkValue;
    return {scene, args};
  }
  if (scene == SceneName::SceneStoryView) {
    const auto args = MakeShared<SceneStoryViewArgs>();
    if (linkValue == kMovieListLink) args->viewType = SceneStoryViewArgs::VIEWTYPE::MOVIE;
    args->resultNextSceneName = SceneName::SceneHome;
    return {scene, args};
  }
  // Scenes without a branch above go without arguments, so their link value is dropped.
  return {scene};
}

// Both take http and https only, so an address that was never fetched opens nothing.
SceneRequest InWebView(const std::string& url) {
  Upcall<NoticeWindow>::Get().Open(url);
  return {};
}

SceneRequest InBrowser(const std::string& url) {
  platform::OpenUrl(url);
  return {};
}

SceneRequest OnOfferWall() {
  PrjUtil::OpenWexaWebOffer();
  return {};
}

bool IsSpecialPvpOpen() {
  const auto release = DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.PvpMode;
  // While the player's PvP mode is still locked, the season does not matter.
  if (release != UserFlagData::ReleaseMode::LockStatus::Released) return false;
  const DataManagerPvp& pvp = DataManager::DmPvp();
  const DateTime now = TimeManager::Now();
  // One `now` serves both the lookup and the check, so the two cannot disagree at a season's edge.
  // A missing season counts as closed.
  const auto season = pvp.GetPvpStaticDataBySeasonID(pvp.GetSeasonIdByNow(now, PvpStaticData::Type::SPECIAL));
  return season && season->IsOpenAt(now);
}

}  // namespace

std::vector<Shared<HomeBannerData>> MakeHomeBannerList() {
  return Where(DataManager::DmHome().GetHomeBannerList(), [](const Shared<HomeBannerData>& banner) {
    // A banner without a matching event stays in the list unless it is a movie's; with several
    // matches the first event decides.
    const auto event = FirstWhere(DataManager::DmEvent().GetEventDataList(),
                                  [&](const auto& each) { return each->eventBannerId == banner->bannerId; });
    return banner->actionType != Action::MOVE_MOVIE && !(event && event->eventCategory == EventCategory::Mission);
  });
}

SceneRequest FollowBanner(const HomeBannerData& banner) {
  // An event id goes before the action type: a banner with event id 12 leads to the quest scene of
  // event 12 even if its action names a web page.
  if (const int eventId = banner.eventId(); eventId > 0) return ToEvent(eventId);
  const DataManagerHome& home = DataManager::DmHome();
  switch (banner.actionType) {
    case Action::MOVE_GAME_SCENE:
      return ToScene(banner.actionParamScene, banner.actionParamID);
    case Action::OPEN_WEBVIEW:
    case Action::NOTICE:
      return InWebView(banner.actionParamURL);
    case Action::OPEN_BROWSER:
      return InBrowser(banner.actionParamURL);
    case Action::WEXA_OFFER:
      return OnOfferWall();
    case Action::MOVE_PVP_SPECIAL:
      // While no special season is open, the banner's own page opens in place of the PvP scene.
      return IsSpecialPvpOpen() ? SceneRequest{SceneName::ScenePvp} : InWebView(banner.actionParamURL);
    case Action::FRIEND_INVITE:
      return InBrowser(home.FriendInviteUrl);
    case Action::EXCHANGE_PLAYER:
      // The id is joined with "&", so the configured address must already carry a query: one
      // ending in "?a=1" with id 7 ends in "?a=1&campaign_id=7".
      return InBrowser(fmt::format("{}&campaign_id={}", home.CollaboUrl, banner.actionParamID));
    default:
      return {};
  }
}

SceneRequest FollowBanner(const EventBannerData& banner) {
  using Type = EventBannerData::Type;
  switch (banner.LinkType) {
    case Type::Move: {
      SceneName scene{};
      // For a Move banner the address holds the name of a scene, not a URL.
      PrjUtil::EnumTryParse(banner.LinkAddress, true, scene);
      // For the quest scene the link value is an event id; ToScene has no branch for that scene
      // and would lose it.
      return scene == SceneName::SceneQuest ? ToEvent(banner.LinkValue) : ToScene(scene, banner.LinkValue);
    }
    case Type::WebView:
    case Type::HomeInfo:
      return InWebView(banner.LinkAddress);
    case Type::Browser:
      return InBrowser(banner.LinkAddress);
    case Type::Wexa:
      return OnOfferWall();
    case Type::AtomInvite:
      return InBrowser(DataManager::DmHome().AtomInviteUrl);
    case Type::FriendInvite:
      return InBrowser(DataManager::DmHome().FriendInviteUrl);
    default:
      return {};
  }
}
