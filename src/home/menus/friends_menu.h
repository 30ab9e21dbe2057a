// FriendsMenu: what a character says when she is touched in the room, and what can be done with her.
#pragma once

#include <string>

#include "core/scene/scene_name.h"
#include "engine/ui/view.h"
#include "home/home_state.h"
#include "home/menus/mode_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CharaPackData;

struct FriendsMenuView : View<FriendsMenuView> {
  using View::View;

  Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("NameInfo/Txt_Name");
  Ref<CguiTextCtrl> Txt_Name_Eg = Bind<CguiTextCtrl>("NameInfo/Txt_Name_Eg");
  Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("NameInfo/Txt_Kind");
  Ref<CguiRawImageCtrl> Texture_Chara = Bind<CguiRawImageCtrl>("SerifWindow/Texture_Chara");
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("SerifWindow/Txt");
  Ref<CguiButtonCtrl> Btn_Closet = Bind<CguiButtonCtrl>("Btn_01");
  Ref<CguiButtonCtrl> Btn_Friends = Bind<CguiButtonCtrl>("Btn_02");
  Ref<CguiButtonCtrl> Btn_Detail = Bind<CguiButtonCtrl>("Btn_03");
  Ref<CguiButtonCtrl> Btn_Grow = Bind<CguiButtonCtrl>("Btn_04");
};

class FriendsMenu : public ModePanel {
 public:
  static constexpr float kLongestSeconds = 60;

  explicit FriendsMenu(const FriendsMenuView& view);

  // 0 while nobody is selected.
  int friendsId() const;
  // She speaks at once; `stat` is HomeRoom::GetCharaStat.
  void Select(Shared<CharaPackData> chara, CharaStat stat);
  void Deselect();
  // When somebody is still selected.
  void Open();
  void Update();

 private:
  void Speak(CharaStat stat);
  void AddButton(CguiButtonCtrl& button, void (FriendsMenu::*action)());
  void Leave(SceneName scene, Shared<SceneArgs> args);
  void OnClickFriendsCloset();
  void OnClickFriendsFriends();
  void OnClickFriendsDetail();
  void OnClickFriendsGlow();

  FriendsMenuView view_;
  Shared<CharaPackData> friendsData_;
  float friendsMenuTime_ = 0;
  std::string voiceSheet_;
};
