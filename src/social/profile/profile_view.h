// ProfileView: the nodes of the profile card, and of its name and comment windows.
#pragma once

#include <vector>

#include "core/animation/ex_animator.h"
#include "engine/ui/input_field.h"
#include "engine/ui/view.h"
#include "render/render_texture/cgui_render_texture_chara_ctrl.h"
#include "social/profile/favorite_list.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// A lent friend of the card's helper row.
struct ProfileHelperSlotView : View<ProfileHelperSlotView> {
  using View::View;

  Ref<IconCharaCtrl> icon = Bind<IconCharaCtrl>("Icon_Chara_01");
  // What an empty slot says: the attribute that it takes.
  Ref<CguiImageCtrl> emptyAttribute = Bind<CguiImageCtrl>("Empty/Icon_Atr");
  Ref<CguiTextCtrl> emptyAttributeName = Bind<CguiTextCtrl>("Empty/Txt_Attr");
  Ref<Node> emptyNone = Bind("Empty/Txt_None");
};

struct ProfileView : View<ProfileView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Profile", ""}};
  using View::View;

  Ref<ExAnimator> profileAnimation = Bind<ExAnimator>("ProfileAll");

  // The favourite in 3D, and the way to the list that changes it.
  Ref<CguiRenderTextureCharaCtrl> renderTextureChara =
      Bind<CguiRenderTextureCharaCtrl>("ProfileAll/All/FavoriteBase/Mask/RenderChara");
  Ref<CguiButtonCtrl> Btn_Favorite = Bind<CguiButtonCtrl>("ProfileAll/All/Btn_Favorite");
  FavoriteListView favoriteList = BindView<FavoriteListView>("Favorite");

  Ref<CguiButtonCtrl> Btn_LoginBonus = Bind<CguiButtonCtrl>("ProfileAll/All/Btn_LoginBonusChara");
  Ref<Node> favorite = Bind("ProfileAll/All/Btn_LoginBonusChara/BaseImage/Chara_Favorite");
  Ref<Node> random = Bind("ProfileAll/All/Btn_LoginBonusChara/BaseImage/Chara_Random");

  Ref<Node> favoriteBase = Bind("ProfileAll/All/FavoriteBase");
  Ref<Node> guiProfile = Bind("ProfileAll/All/Profile");
  Ref<CguiButtonCtrl> Btn_Name = Bind<CguiButtonCtrl>("ProfileAll/All/Profile/Btn_Name");
  Ref<CguiButtonCtrl> Btn_Comment = Bind<CguiButtonCtrl>("ProfileAll/All/Profile/Btn_Comment");
  Ref<CguiButtonCtrl> Btn_Id = Bind<CguiButtonCtrl>("ProfileAll/All/Profile/Btn_Id");
  Ref<CguiButtonCtrl> Btn_Gender = Bind<CguiButtonCtrl>("ProfileAll/All/Profile/Btn_Gender");
  Ref<CguiReplaceSpriteCtrl> Relpace_Photo =
      Bind<CguiReplaceSpriteCtrl>("ProfileAll/All/Profile/Btn_Gender/BaseImage/Img_Photo");
  Ref<CguiTextCtrl> Txt_UserName = Bind<CguiTextCtrl>("ProfileAll/All/Profile/Txt_UserName");
  Ref<CguiTextCtrl> Txt_Comment = Bind<CguiTextCtrl>("ProfileAll/All/Profile/Txt_Comment");
  Ref<CguiTextCtrl> Txt_Id = Bind<CguiTextCtrl>("ProfileAll/All/Profile/Txt_Id");
  Ref<CguiTextCtrl> TotalPelkaStatusText = Bind<CguiTextCtrl>("ProfileAll/All/Profile/Txt_TotalStatus");

  // The loan editing, over the party editor's panel.
  Ref<ExAnimator> helperAnimation = Bind<ExAnimator>("HelperChange");
  Ref<Node> helperChange = Bind("HelperChange/All");

  Ref<Node> guiHelper = Bind("ProfileAll/All/Helper");
  Ref<CguiButtonCtrl> Btn_Helper = Bind<CguiButtonCtrl>("ProfileAll/All/Helper/Btn_Helper");
  // In slot order, the slot of any attribute first.
  std::vector<ProfileHelperSlotView> iconChara =
      BindViews<ProfileHelperSlotView>("ProfileAll/All/Helper/Chara_All/Icon_0");
};

// The name window and the comment window are one shape.
struct ProfileTextWindowView : View<ProfileTextWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_ProfileWindow", "NameWindow"},
                                          {"SceneMenu/GUI/Prefab/GUI_Menu_ProfileWindow", "CommentWindow"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
  Ref<ui::InputField> InputField = Bind<ui::InputField>("Base/Window/InputField");
  Ref<CguiTextCtrl> Txt_ErrorMassage = Bind<CguiTextCtrl>("Base/Window/Massage_03");
};
