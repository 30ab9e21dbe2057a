// ClosetPanel: the list of the player's characters, to dress one up or to choose the one that always stays at home.
#pragma once

#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "home/home_state.h"
#include "home/menus/mode_panel.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct ClosetPanelView : View<ClosetPanelView> {
  using View::View;

  Ref<CguiButtonCtrl> Btn_Back = Bind<CguiButtonCtrl>("Mode_Title/Btn_Back");
  Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Mode_Title/Img_Line/Txt_Title");
  Ref<Node> ScrollView = Bind("WindowAll/CharaAll/ScrollView");
  Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("WindowAll/SortFilterBtnsAll/Btn_FilterOnOff");
  Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("WindowAll/SortFilterBtnsAll/Btn_Sort");
  Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("WindowAll/SortFilterBtnsAll/Btn_SortUpDown");
};

// The dress-up wipe, and then the dress-up window.
void OpenDressUp(const Shared<CharaPackData>& chara, const DetailParamSetting& setting);

class ClosetPanel : public ModePanel {
 public:
  ClosetPanel(HomeState& state, const ClosetPanelView& view);

  // At the start and the end of a visit.
  void Setup();
  void TearDown();

  // kCloset or kCharaCome.
  void Open(HomeMode mode);

 private:
  void ShowList(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType sortType);
  void SetupClosetChara(IconCharaCtrl& icon, int index) const;
  void OnClickClosetCharaShort(IconCharaCtrl& icon);
  Routine ChooseStayFriends(int charaId);

  HomeState& state_;
  ClosetPanelView view_;
  HomeMode mode_ = HomeMode::kCloset;
  TypedGrid<IconCharaCtrl> closetChara_;
  std::vector<Shared<CharaPackData>> dispCharaPackList_;
  // What a long press opens the character's window with.
  Shared<DetailParamSetting> detail_;
  SortFilterDefine::SortType sortType_ = SortFilterDefine::SortType::LEVEL;
  // The question about the stand-by character, while it is asked.
  RoutineHandle choosing_;
  RoutineHost routines_;
};
