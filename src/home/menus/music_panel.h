// MusicPanel: the boom box's list of music, with what each locked piece still asks for.
#pragma once

#include "data/home/data_manager_home.h"
#include "engine/ui/view.h"
#include "home/menus/mode_panel.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct MusicPanelView : View<MusicPanelView> {
  using View::View;

  Ref<CguiButtonCtrl> Btn_Back = Bind<CguiButtonCtrl>("Mode_Title/Btn_Back");
  Ref<Node> ScrollView = Bind("WindowAll/BGMAll/ScrollView");
};

// One piece of music in the list.
struct MusicEntryView : View<MusicEntryView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneHome/GUI/Prefab/Home_BGM_Btn_BGMSelect", ""}};
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<CguiTextCtrl> Txt_BGMTitle = Bind<CguiTextCtrl>("BaseImage/Txt_BGMTitle");
  Ref<CguiRawImageCtrl> Texture_Chara = Bind<CguiRawImageCtrl>("BaseImage/Texture_Chara");
  Ref<Node> Playing = Bind("BaseImage/Playing");
  Ref<Node> Disable = Bind("BaseImage/Disable");
  Ref<CguiTextCtrl> Txt_Clear = Bind<CguiTextCtrl>("BaseImage/Disable/Txt_Clear");
};

class MusicPanel : public ModePanel {
 public:
  using Music = DataManagerHome::HomeBgmPlaybackData;

  static inline const std::string homeBgm = "prd_bgm0013";

  // A line for each condition that the player has not met.
  static std::string LockText(const Music& music);

  explicit MusicPanel(const MusicPanelView& view);

  // Every visit starts with the home's own music.
  void PlayHomeBgm();
  void Open();

 private:
  void SetupBgmLineup(MusicEntryView& entry, int index) const;
  void OnClickBgmLineup(int index);

  TypedGrid<MusicEntryView> bgmLineup_;
  std::vector<Music> bgmList_;
  int bgmId_ = -1;
};
