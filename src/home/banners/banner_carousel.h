// BannerCarousel: banners that turn by themselves, with a dot for each; and the home's two kinds of it.
#pragma once

#include "core/animation/ex_animator.h"
#include "core/scene/scene_name.h"
#include "ui/scroll/typed_grid.h"

class CguiRawImageCtrl;
class CguiTextCtrl;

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

  // `frame` holds the list and the dots. With `restsAlone` a single banner has no dot and cannot be paged.
  void Bind(Node& frame, bool restsAlone);

 private:
  struct Page {
    explicit Page(Node& node);
    Ref<Node> root;
    Ref<CguiRawImageCtrl> picture;
    Ref<CguiTextCtrl> text;
  };

  virtual std::vector<Banner> MakeBannerList() const = 0;
  void OnUpdateItem(Page& page, int index) const;
  void OnTouchRect(const Node& go);

  TypedGrid<Page> pages_;
  std::vector<Ref<Node>> dots_;
  std::vector<Banner> bannerList_;
  SceneRequest requestNextScene_;
  float timer_ = 0;
  bool restsAlone_ = false;
};

class HomeBannerCtrl final : public BannerCarousel {
 public:
  void Init() { Bind(GetNode(), false); }

 private:
  std::vector<Banner> MakeBannerList() const override;
};

// The banners of events.
class HomeBigBannerCtrl final : public BannerCarousel {
 public:
  void Init() { Bind(GetNode().At("Banner"), true); }

 private:
  std::vector<Banner> MakeBannerList() const override;
};
