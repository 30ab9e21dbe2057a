/*
 * Runs a row of banner pages that advances by itself, marks the current page with a dot and
 * follows a tapped banner's link. BannerRefresh takes a new list from the subclass's
 * MakeBannerList and fits the scroll and the dots to it, and OnUpdateItem fills each page from
 * that list. A tap runs the link at once and stores the scene it yields, which the next Update
 * hands to the common menu. Bind must come before BannerRefresh, since it attaches the scroll and
 * sets the dots.
 */
#include "home/banners/banner_carousel.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "home/banners/banner_links.h"
#include "home/menus/follow_menu.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr float kTurnSeconds = 0.2F;

}  // namespace

void BannerCarousel::Bind(const CarouselView& frame, bool restsAlone) {
  restsAlone_ = restsAlone;
  dots_ = frame.PageDot;
  pages_.onCreate = {
      this, [this](BannerPageView& page) {
        // The listener keeps the page's root and not an index, because a page can stand for
        // another banner after the list has scrolled.
        page.root->Add<CguiTouchTrigger>().AddListener({this, [this, go = page.root] { OnTouchRect(*go); }});
      }};
  pages_.Attach(*frame.ScrollView, {this, &BannerCarousel::OnUpdateItem});
}

void BannerCarousel::BannerRefresh() {
  bannerList_ = MakeBannerList();
  const int count = Count(bannerList_);
  const bool canPage = !restsAlone_ || count > 1;
  pages_.Scroll().GetNode().SetActive(count > 0);
  pages_.Show(count);
  pages_.Scroll().RefScrollRect().SetEnabled(canPage);
  // With 3 banners and 5 dots, dots 0 to 2 show; banners beyond the number of dots have none.
  for (int dot = 0; dot < Count(dots_); ++dot) dots_[dot]->GetNode().SetActive(canPage && dot < count);
}

void BannerCarousel::OnUpdateItem(BannerPageView& page, int index) const {
  const Banner banner = HasIndex(bannerList_, index) ? bannerList_[index] : Banner{};
  page.picture->SetBanner(banner.imagePath);
  page.Txt->SetText(banner.text());
}

void BannerCarousel::OnTouchRect(const Node& go) {
  // A root that the grid cannot place becomes -1, and the tap ends before the click sound.
  const int index = pages_.IndexOf(go).value_or(-1);
  if (!HasIndex(bannerList_, index)) return;
  SoundManager::Play(UiCue::kClick);
  requestNextScene_ = bannerList_[index].follow();
}

void BannerCarousel::OnPlayAnimation(ExCguiStatus uiType) { FollowMenu(GetNode().Require<ExAnimator>(), uiType); }

void BannerCarousel::Update() {
  if (bannerList_.empty()) return;
  ReuseScroll& scroll = pages_.Scroll();
  // Scrolling or an open basic window holds the timer at 0, so a full ten seconds pass afterwards
  // before the next turn.
  const bool isHeld = scroll.IsScroll() || !CanvasManager::HdlOpenWindowBasic().FinishedClose();
  timer_ = isHeld ? 0 : timer_ + TimeManager::DeltaTime();
  if (timer_ > kSecondsPerBanner) {
    timer_ = 0;
    scroll.NextFocusIndex(kTurnSeconds);
  }
  // The exchange empties the request as it is read, so one tap moves once although Update runs
  // each frame.
  if (const SceneRequest request = std::exchange(requestNextScene_, {}); request.name != SceneName::None)
    CanvasManager::HdlCmnMenu().MoveSceneByMenu(request.name, request.args);

  // The focus index runs against the dots: with 4 banners, focus 0 lights dot 3 and focus 3 lights
  // dot 0.
  const int shown = Count(bannerList_) - 1 - scroll.CalcCurrentFocusIndex();
  for (int dot = 0; dot < Count(dots_); ++dot) dots_[dot]->Replace(dot == shown);
}

std::vector<BannerCarousel::Banner> HomeBannerCtrl::MakeBannerList() const {
  return Select(MakeHomeBannerList(), [](const Shared<HomeBannerData>& data) {
    // Each callback captures the shared pointer, which keeps the data alive as long as the banner
    // is listed.
    return Banner{data->bannerImagePath, Unowned([data] { return data->bannerText; }),
                  Unowned([data] { return FollowBanner(*data); })};
  });
}

std::vector<BannerCarousel::Banner> HomeBigBannerCtrl::MakeBannerList() const {
  return Select(DataManager::DmEvent().GetEventBannerDataList(), [](const Shared<EventBannerData>& data) {
    return Banner{data->BannerFilename, Unowned([data] { return data->BannerText(); }),
                  Unowned([data] { return FollowBanner(*data); })};
  });
}
