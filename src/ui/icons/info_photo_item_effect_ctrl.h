// InfoPhotoItemEffectCtrl: a small panel that pages through what some photos add to the rewards of a quest.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "data/photo/data_manager_photo.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiTextCtrl;

// The pages are the boosted items, two at a time, and then the extra draws. With no page it is hidden.
class InfoPhotoItemEffectCtrl : public Component {
 public:
  MEMBER_ENUM(Type, None, EarnMore, LotteryMore);
  using Bonus = DataManagerPhoto::CalcPhotoBonusResult;
  using PhotoList = DataManagerPhoto::PhotoList;
  template <class T>
  using OnUpdateValue = Callback<void(Node&, T)>;

  struct SetupParam {
    PhotoList photoPackDatas;
    // The copies that the first photo is about to absorb. The option objects, which share a parent, are told of the
    // bonuses that it would then have, by whichever one of the two callbacks is set.
    std::optional<PhotoList> optionPhotoPackDatas;
    std::vector<Ref<Node>> optionGameObjects;
    OnUpdateValue<float> optionFloatValueCB;
    OnUpdateValue<const Bonus&> optionPhotoBonusResultCB;
    // Says why the extra draws do not apply; with it they are shown even then.
    Ref<CguiTextCtrl> infoText;
  };

  static constexpr float mskColor = 0.6F;

  void Setup(SetupParam param);
  void Setup(std::vector<Bonus> bonus, const PhotoList& photoPackDatas);
  void UpdateIcon();
  void StartToggle(float startTime);

  Type CurrentType() const { return TypeOfPage(page_); }
  Type NextType() const { return TypeOfPage(NextPage()); }
  bool IsEarnMore() const { return CurrentType() == Type::EarnMore; }
  bool IsLotteryMore() const { return CurrentType() == Type::LotteryMore; }
  bool IsDifferentType() const { return CurrentType() != NextType(); }
  bool IsNextSameTypeEarnMore() const { return TypeOfPage(page_ + 1) == Type::EarnMore; }
  bool IsToggle() const { return PageCount() > 1; }

  void InitForce();
  void OnCreate() override { InitForce(); }
  // Hiding stops the animation that turns the pages.
  void OnEnable() override { StartToggle(1); }
  void Update() override;

  std::vector<Bonus> PhotoBonusResults;
  int bonusDrawNum = 0;

 private:
  // One bonus: the item's icon and its share.
  struct SlotView : View<SlotView> {
    using View::View;

    Ref<CguiRawImageCtrl> icon = Bind<CguiRawImageCtrl>("");
    Ref<CguiTextCtrl> Num_Percent = Bind<CguiTextCtrl>("Num_Percent");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"CmnIconFrame/GUI/Prefab/Info_PhotoItemEffect", ""}};
    using View::View;

    Ref<Node> Base = Bind("Base");
    Ref<ExAnimator> All = Bind<ExAnimator>("All");
    Ref<ExAnimator> Grid = Bind<ExAnimator>("All/Grid");
    std::vector<SlotView> Icon_Item = BindViews<SlotView>("All/Grid/Icon_Item");
    Ref<CguiReplaceSpriteCtrl> Mark_PhotoEffect = Bind<CguiReplaceSpriteCtrl>("All/Mark_PhotoEffect");
    Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("All/Txt_Title");
    Ref<CguiTextCtrl> Num_Add = Bind<CguiTextCtrl>("All/Num_Add");
  };

  // Bound on first use.
  const GUI& Gui() const;
  int BonusPageCount() const;
  int PageCount() const { return BonusPageCount() + (bonusDrawNum > 0 ? 1 : 0); }
  int NextPage() const { return page_ + 1 < PageCount() ? page_ + 1 : 0; }
  Type TypeOfPage(int page) const;
  Ref<Node> OptionParent() const;
  void Begin(const PhotoList& photos);
  void ExplainLottery() const;
  void ShowOptions() const;

  mutable std::optional<GUI> gui_;
  SetupParam setupParam_;
  int page_ = 0;
  bool SwitchFlag_ = false;
};
