// HomeMenus: the home's buttons, banners and back key, and the hand-over from the menu bar to the mode that one opens.
#pragma once

#include "core/scene/scene_part.h"
#include "home/banners/banner_carousel.h"
#include "home/home_state.h"
#include "home/menus/closet_panel.h"
#include "home/menus/friends_menu.h"
#include "home/menus/home_view.h"
#include "home/menus/monthly_pass.h"
#include "home/menus/music_panel.h"

class HomeRoom;

class HomeMenus final : public ScenePart {
 public:
  HomeMenus(HomeState& state, HomeRoom& room, Node& basePanel);

  // The quest guide brings in the menu bar at once.
  void OnEnableScene() override;
  void OnStartSceneFade() override;
  // Brings in the menu bar, and with it the buttons and banners.
  void SetupMenu();
  bool Update() override;
  void OnDisableScene() override;

  // Whether the home is idle, so that a button may open something.
  bool IsEditingFurniture() const;
  bool CheckButton() const {
    return CanLeave() && !friends_.IsShown() && friends_.friendsId() == 0 && !isAnsweringBackKey_;
  }

 private:
  void BindButtons();
  bool CanLeave() const;
  void OnPlayAnimationLB(ExCguiStatus uiType);
  void OnTouchFriends(int charaId);
  void Request(HomeMode mode);
  Routine HandOver(HomeMode mode);
  void UpdateFriends();
  Routine AnswerBackKey();

  HomeState& state_;
  HomeRoom& room_;
  HomeView view_;
  Ref<HomeBannerCtrl> banner_;
  Ref<HomeBigBannerCtrl> bigBanner_;
  MonthlyPassButton monthly_;
  ClosetPanel closet_;
  MusicPanel music_;
  FriendsMenu friends_;
  bool isAnsweringBackKey_ = false;
  bool isMenuOpen_ = false;
  // The bar was hidden for a panel, and comes back when none is left.
  bool isBarAway_ = false;
};
