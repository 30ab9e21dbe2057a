// BannerCarousel: banners that turn by themselves, with a dot for each; and the home's two kinds of it.
#pragma once

#include "core/animation/ex_animator.h"
#include "core/scene/scene_name.h"
#include "engine/ui/view.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The list of banners and their dots.
struct CarouselView : View<CarouselView> {
  using View::View;

  Ref<Node> ScrollView = Bind("ScrollView");
  std::vector<Ref<CguiReplaceSpriteCtrl>> PageDot = BindList<CguiReplaceSpriteCtrl>("PageDot/Page");
};

// One banner of the list.
struct BannerPageView : View<BannerPageView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/Home_BannerPage", ""}};
  using View::View;

  Ref<CguiRawImageCtrl> picture = Bind<CguiRawImageCtrl>("");
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("Info/Txt");
};

class BannerCarousel : public Component {
 public:
  static constexpr float kSecondsPerBanner = 10;

  void BannerRefresh();
  void OnPlayAnimation(ExCguiStatus uiType);
  void Update() override;

 protected:
  struct Banner {
    std::string imagePath;
    Callback<std::string()> text;
    Callback<SceneRequest()> follow;
  };

  // With `restsAlone` a single banner has no dot and cannot be paged.
  void Bind(const CarouselView& frame, bool restsAlone);

 private:
  virtual std::vector<Banner> MakeBannerList() const = 0;
  void OnUpdateItem(BannerPageView& page, int index) const;
  void OnTouchRect(const Node& go);

  TypedGrid<BannerPageView> pages_;
  std::vector<Ref<CguiReplaceSpriteCtrl>> dots_;
  std::vector<Banner> bannerList_;
  SceneRequest requestNextScene_;
  float timer_ = 0;
  bool restsAlone_ = false;
};

class HomeBannerCtrl final : public BannerCarousel {
 public:
  void Init(const CarouselView& frame) { Bind(frame, false); }

 private:
  std::vector<Banner> MakeBannerList() const override;
};

// The banners of events.
class HomeBigBannerCtrl final : public BannerCarousel {
 public:
  void Init(const CarouselView& frame) { Bind(frame, true); }

 private:
  std::vector<Banner> MakeBannerList() const override;
};
