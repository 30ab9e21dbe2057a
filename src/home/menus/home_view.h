// HomeView: the nodes of the home's base panel that its menus use, bound once.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "home/menus/monthly_pass.h"
#include "ui/widgets/cgui_button_ctrl.h"

struct HomeView : View<HomeView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/GUI_Home", ""}};
  using View::View;

  Ref<ExAnimator> leftButtons = Bind<ExAnimator>("LeftTopBtns");
  Ref<CguiButtonCtrl> furniture = Bind<CguiButtonCtrl>("LeftTopBtns/Btn_Furniture");
  Ref<CguiButtonCtrl> closet = Bind<CguiButtonCtrl>("LeftTopBtns/Btn_Closet");
  Ref<CguiButtonCtrl> charaCome = Bind<CguiButtonCtrl>("LeftTopBtns/Btn_CharaCome");
  Ref<CguiButtonCtrl> treeHouse = Bind<CguiButtonCtrl>("LeftTopBtns/Btn_TreeHouse");
  Ref<CguiButtonCtrl> camera = Bind<CguiButtonCtrl>("LeftTopBtns/Btn_View");
  Ref<Node> furnitureBadge = Bind("LeftTopBtns/Btn_Furniture/BaseImage/Cmn_Badge_Exclam");
  Ref<Node> treeHouseBadge = Bind("LeftTopBtns/Btn_TreeHouse/Cmn_Badge_Exclam");
  Ref<Node> homeBanner = Bind("HomeBanner");
  Ref<Node> bigBanner = Bind("BigBanner");
  Ref<CguiButtonCtrl> passport = Bind<CguiButtonCtrl>("HomeBanner/Btn_Passport");
  MonthlyPassView passportFace = BindView<MonthlyPassView>("HomeBanner/Btn_Passport");
  Ref<Node> closetPanel = Bind("Mode_Closet");
  Ref<Node> musicPanel = Bind("Mode_BGM");
  Ref<Node> friendsMenu = Bind("FriendsMenu");
  // The back key's catcher: only when no window lies over it is the key the home's.
  Ref<Node> appEnd = Bind("AppEnd");
};
