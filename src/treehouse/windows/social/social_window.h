// TreeHouseSocialWindow: the tree house's window onto other players' rooms: followed players, players met by chance,
// the stamp ranking and history, the player's own public settings, and a search by friend id. A row's visit button
// and a found player start a visit.
#pragma once

#include <optional>

#include "engine/base/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"
#include "treehouse/visit/social_state.h"
#include "treehouse/windows/social/public_settings.h"
#include "treehouse/windows/social/social_rows.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

class TreeHouseScreens;
class TreeHouseVisit;

class TreeHouseSocialWindow final : public FlowPart {
 public:
  // WIN_SOCIAL, under the window's content rect.
  struct WIN_SOCIAL : View<WIN_SOCIAL> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_Social"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTabGroupCtrl> tab = Bind<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup");
    Ref<CguiReplaceSpriteCtrl> header = Bind<CguiReplaceSpriteCtrl>("Base/Window/Tab_All/Header");
    Ref<CguiTextCtrl> date = Bind<CguiTextCtrl>("Base/Window/Tab_All/Txt_Date");
    Ref<CguiTextCtrl> last = Bind<CguiTextCtrl>("Base/Window/Tab_All/Txt_LastDate/Num_Placement");
    // The list tabs' panel and the ranking's, each around its scroll view.
    Ref<Node> listPanel = Bind("Base/Window/Tab_All/List");
    Ref<Node> rankPanel = Bind("Base/Window/Tab_All/Rank");
    Ref<Node> scrList = Bind("Base/Window/Tab_All/List/ScrollView");
    Ref<Node> scrRank = Bind("Base/Window/Tab_All/Rank/ScrollView");
    PublicPanel openConf = BindView<PublicPanel>("Base/Window/Tab_All/OpenConf");
    Ref<Node> noData = Bind("Base/Window/Txt_NoData");
    Ref<Node> search = Bind("Base/Window/Tab_All/Search");
    Ref<CguiButtonCtrl> btnVisit = Bind<CguiButtonCtrl>("Base/Window/Tab_All/Search/Search/Btn_Mission");
    Ref<ui::InputField> inputField = Bind<ui::InputField>("Base/Window/Tab_All/Search/Search/InputField");
    Ref<CguiTextCtrl> txtSearch = Bind<CguiTextCtrl>("Base/Window/Tab_All/Search/Search/InputField/Placeholder");
    Ref<CguiTextCtrl> txtMyid = Bind<CguiTextCtrl>("Base/Window/Tab_All/Search/MyID/Base/Txt_ID");
    Ref<CguiButtonCtrl> btnCopy = Bind<CguiButtonCtrl>("Base/Window/Tab_All/Search/MyID/Btn_Copy");
  };

  // A row's visit button and a found player start a visit of `visits`, which is only asked once the scene runs: the
  // scene makes the visits after the window, which they open and close.
  TreeHouseSocialWindow(TreeHouseState& state, SocialState& social, TreeHouseScreens& screens, TreeHouseVisit& visits);
  ~TreeHouseSocialWindow() override;

  void OnEnableScene() override;

  // The Social buttons of both screens: fetches the lists at the first opening of a stay.
  Routine SocialOpen();
  // Closes without a choice, remembering the row; opens again on the tab and row it had.
  void Close();
  void Reopen();
  bool FinishedOpen() const;
  bool FinishedClose() const;
  // A message under a title over the closed social window; closing it brings the window back.
  Routine Tell(std::string title, std::string message);

  // The room now visited; none in the own room.
  std::optional<int> ShownFriendId() const;

 private:
  bool onClickTabSocial(int idx);
  void SetupSocial(int idx);
  void SaveSocialIndex();
  void OnClickSocial(CguiButtonCtrl& button);
  void OnClickVisit(CguiButtonCtrl& button);
  void SetupSocialList(SocialRow& row);
  void UpdateSocialList(SocialRow& row, int index);
  void SetupSocialRank(SocialRankRow& row);
  void UpdateSocialRank(SocialRankRow& row, int index);
  RowContext Context() const;
  bool MayTouch() const;
  Routine SearchFriend(int friendId);
  Routine CopyMyid();
  void ShowStampPoints() const;

  TreeHouseState& state_;
  SocialState& social_;
  TreeHouseScreens& screens_;
  TreeHouseVisit& visits_;
  WIN_SOCIAL gui_;
  TypedGrid<SocialRow> list_;
  TypedGrid<SocialRankRow> rank_;
  PublicSettings public_;
};

}  // namespace treehouse
