// The character scene's top menu, from "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top": its ten buttons, the growth
// tiles' campaign balloons, the training button's lock and the place of 露米's figure.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace chara_edit {

// Binds the top menu's nodes and controls by path, once, as the view is constructed, for the code
// that shows the menu and listens to its buttons. The paths start at the prefab's top node, and
// the buttons share the parent "All/MenuAll". Campaign balloons and the lock are bound separately
// from the buttons they sit on, so they can be changed without touching the button.
struct GUI : View<GUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top", ""}};
  using View::View;

  // Takes over the view's own root handle instead of binding the empty path again.
  Ref<Node> baseObj = root;
  // The parent of renderTextureChara, which gives its picture its place and size.
  Ref<Node> RenderChara = Bind("RenderChara");
  Ref<CguiButtonCtrl> Btn_CharaDeck = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaDeck");
  Ref<CguiButtonCtrl> Btn_CharaGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaGrow");
  Ref<CguiButtonCtrl> Btn_PhotoGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PhotoGrow");
  Ref<CguiButtonCtrl> Btn_CharaAll = Bind<CguiButtonCtrl>("All/MenuAll/Btn_CharaAll");
  Ref<CguiButtonCtrl> Btn_PhotoSell = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PhotoSell");
  Ref<CguiButtonCtrl> Btn_HelperChange = Bind<CguiButtonCtrl>("All/MenuAll/Btn_HelperChange");
  Ref<CguiButtonCtrl> Btn_PelkaBoard = Bind<CguiButtonCtrl>("All/MenuAll/Btn_PelkaBoard");
  Ref<CguiButtonCtrl> Btn_Training = Bind<CguiButtonCtrl>("All/MenuAll/Btn_Training");
  // The node has another name than the field. The path has to keep the prefab's name, so renaming
  // one does not rename the other.
  Ref<CguiButtonCtrl> Btn_MasterSkillGrow = Bind<CguiButtonCtrl>("All/MenuAll/Btn_UserSkillGrow");
  Ref<CguiButtonCtrl> Btn_Accessory = Bind<CguiButtonCtrl>("All/MenuAll/Btn_Accessory");
  // The outer node of the balloon; its animator and its text are bound further below, under the
  // Popup_Campaign_Friends child.
  Ref<Node> CampaignIcon_CharaGrow = Bind("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign");
  Ref<Node> CampaignIcon_PhotoGrow = Bind("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign");
  // The empty path puts this on the menu's top node, unlike the two balloon animators that follow.
  Ref<ExAnimator> CharaEditTop_SE = Bind<ExAnimator>("");
  Ref<ExAnimator> CharaGrowCampaignAnim =
      Bind<ExAnimator>("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign/Popup_Campaign_Friends");
  Ref<ExAnimator> PhotoGrowCampaignAnim =
      Bind<ExAnimator>("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign/Popup_Campaign_Friends");
  // The text lies below the node that CharaGrowCampaignAnim animates, so the two paths must be
  // changed together.
  Ref<CguiTextCtrl> CharaGrowCampaignKind =
      Bind<CguiTextCtrl>("All/MenuAll/Btn_CharaGrow/BaseImage/Campaign/Popup_Campaign_Friends/Txt_kind");
  Ref<CguiTextCtrl> PhotoGrowCampaignKind =
      Bind<CguiTextCtrl>("All/MenuAll/Btn_PhotoGrow/BaseImage/Campaign/Popup_Campaign_Friends/Txt_kind");
  Ref<MarkLockCtrl> markLockTraining = Bind<MarkLockCtrl>("All/MenuAll/Btn_Training/Mark_Lock");
};

}  // namespace chara_edit
