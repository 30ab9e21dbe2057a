// HomeNotices: the reminders, offers and rewards that the home shows one after another before it is the player's.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The pass's reminder, with its offers and its tick that mutes it, and the pop-up of the helper points.
struct HomeNoticesView : View<HomeNoticesView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/GUI_Home_Window", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> Window_Passport = Bind<CguiOpenWindowCtrl>("Window_Passport");
  Ref<Node> UserInfo = Bind("Window_Passport/Base/Window/UserInfo");
  Ref<Node> Img_Check = Bind("Window_Passport/Base/Window/UserInfo/BaseImage/Img_Check");
  Ref<CguiTextCtrl> txt_title = Bind<CguiTextCtrl>("Window_Passport/Base/Window/Base/txt_title");
  Ref<CguiTextCtrl> txt_info = Bind<CguiTextCtrl>("Window_Passport/Base/Window/Base/txt_info");
  Ref<ExAnimator> Window_FriendPoint = Bind<ExAnimator>("Window_FriendPoint");
  Ref<CguiTextCtrl> Txt_people = Bind<CguiTextCtrl>("Window_FriendPoint/Txt_people");
  Ref<Node> Txt_peopleplus = Bind("Window_FriendPoint/Txt_people/Txt_peopleplus");
  Ref<CguiTextCtrl> Txt_point = Bind<CguiTextCtrl>("Window_FriendPoint/Txt_point");
  Ref<Node> Txt_pointplus = Bind("Window_FriendPoint/Txt_point/Txt_pointplus");
};

class HomeNotices : public Tracked {
 public:
  // Arms the notices that come once a day. The login bonus calls it before it presents a day's bonus.
  static void StartNotice();

  // What the notices ask of the home and tell it.
  struct Home {
    // The pop-up of the helpers' use gives way to the furniture's edit mode.
    Callback<bool()> isEditingFurniture;
    // Whether the home takes the player's taps: not while a window or the first download is the player's business,
    // but while the helpers' pop-up plays, which is only told.
    Callback<void(bool)> holdTaps;
  };

  explicit HomeNotices(Node& windowPanel);

  // One visit's notices. `questNoClear` adds the reminder of the main story to the day's.
  Routine Run(bool questNoClear, Home home = {});
  void HideHelperPoints() const;

 private:
  void RequestProducts();
  Routine RemindOfPass();
  Routine ShowProductPages();
  Routine ShowHelperPoints(Callback<bool()> isEditingFurniture) const;

  HomeNoticesView view_;
  Ref<CguiOpenWindowCtrl> monthlyNoticeWindow_;
  Ref<Node> monthlyNoticeMark_;
  bool areProductsRequested_ = false;
};
