// FollowView: the nodes of the follow screen: the three tabs, the attribute tabs, the two lists with their sort bar and
// count, and the search with the player's own friend id.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/sort/sort_views.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// Binds the nodes of the follow screen's prefab by their paths when the view is built on its root,
// so a renamed node has to be renamed here too. SelFollowCtrl makes the prefab from kPlaces, keeps
// one view and reaches its widgets through it. The two list tabs share AllListObj and AttributeObj
// and differ in their scroll alone, while the search tab has SearchObj to itself.
struct FollowView : View<FollowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneFriend/GUI/Prefab/GUI_Friend", ""}};
  using View::View;

  SortFilterBarView sortFilter = BindView<SortFilterBarView>("Base/FriendListAll/SortFilterBtnsAll");
  Ref<CguiButtonCtrl> Btn_Search = Bind<CguiButtonCtrl>("Base/FriendSearch/Search/Btn_Search");
  Ref<CguiButtonCtrl> Btn_Copy = Bind<CguiButtonCtrl>("Base/FriendSearch/MyID/Btn_Copy");
  Ref<CguiTextCtrl> Txt_SearchID = Bind<CguiTextCtrl>("Base/FriendSearch/Search/InputField/Placeholder");
  Ref<CguiTextCtrl> Txt_MyID = Bind<CguiTextCtrl>("Base/FriendSearch/MyID/Base/Txt_ID");
  Ref<ReuseScroll> ScrollViewSend = Bind<ReuseScroll>("Base/FriendListAll/ScrollViewSend");
  Ref<ReuseScroll> ScrollViewRcv = Bind<ReuseScroll>("Base/FriendListAll/ScrollViewRcv");
  Ref<CguiTabGroupCtrl> FollowFollowerSearchTab = Bind<CguiTabGroupCtrl>("Base/TabGroup");
  Ref<CguiTabGroupCtrl> AttributeFilterTab = Bind<CguiTabGroupCtrl>("Base/FriendSelect/TabGroup");
  // This lies under AllListObj, as do Txt_None and both scrolls, so the search tab hides them all
  // by switching off that one node.
  Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Base/FriendListAll/SortFilterBtnsAll/Num_Own");
  Ref<ui::InputField> InputField = Bind<ui::InputField>("Base/FriendSearch/Search/InputField");
  Ref<Node> AllListObj = Bind("Base/FriendListAll");
  Ref<Node> AttributeObj = Bind("Base/FriendSelect");
  Ref<Node> SearchObj = Bind("Base/FriendSearch");
  Ref<CguiTextCtrl> Txt_None = Bind<CguiTextCtrl>("Base/FriendListAll/Txt_None");
};
