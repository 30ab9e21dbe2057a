// FollowWindowCtrl: the window of another player: the profile (favourite, level, name, comment) and the seven
// characters lent, one for each attribute slot, in one of three views: the characters, their photos or their
// accessories. The view survives closing, so the next player shows in the view last used.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/helper/helper_pack_data.h"
#include "engine/base/enums.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class FollowWindowCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, INVALID, DECK_TOP, PHOTO_TOP, ACCESSORY_TOP);

  struct PhotoSlotView : View<PhotoSlotView> {
    using View::View;

    Ref<IconPhotoCtrl> icon = Bind<IconPhotoCtrl>("Icon_Photo");
  };

  // One lent character of the row, with her photos and accessory. Its clips pass between the views: START and END
  // between the character and her photos, START2 and END2 with the accessory, START3 and END3 from the photos to the
  // accessory and back.
  struct MemberView : View<MemberView> {
    using View::View;

    Ref<ExAnimator> anime = Bind<ExAnimator>("");
    Ref<Node> Chara = Bind("Chara");
    Ref<IconCharaCtrl> iconCharaCtrl = Bind<IconCharaCtrl>("Chara/Icon_Chara/Icon_Chara");
    Ref<CguiButtonCtrl> PhotoIconKind = Bind<CguiButtonCtrl>("Chara/PhotoIconKind");
    std::vector<Ref<CguiReplaceSpriteCtrl>> iconPhotoKind = BindList<CguiReplaceSpriteCtrl>("Chara/PhotoIconKind/Kind");
    Ref<Node> Photo = Bind("Photo");
    std::vector<PhotoSlotView> photos = BindViews<PhotoSlotView>("Photo/Slot");
    Ref<Node> Accessory = Bind("Accessory");
    Ref<IconAccessoryCtrl> iconAccessoryCtrl = Bind<IconAccessoryCtrl>("Accessory/Icon_Accessory/Icon_Accessory");
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneFriend/GUI/Prefab/GUI_Friend_Window_FollowData", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<IconCharaCtrl> IconCharaCtrl = Bind<::IconCharaCtrl>("Base/Window/Profile/Icon_Chara/Icon_Chara");
    Ref<CguiTextCtrl> Txt_Rank = Bind<CguiTextCtrl>("Base/Window/Profile/Txt_Rank");
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Base/Window/Profile/Txt_Name");
    Ref<CguiTextCtrl> Txt_Comment = Bind<CguiTextCtrl>("Base/Window/Profile/Comment/Txt_Comment");
    Ref<CguiToggleButtonCtrl> Btn_Chara = Bind<CguiToggleButtonCtrl>("Base/Window/DeckSelect/Btn_Chara");
    Ref<CguiToggleButtonCtrl> Btn_Photo = Bind<CguiToggleButtonCtrl>("Base/Window/DeckSelect/Btn_Photo");
    Ref<CguiToggleButtonCtrl> Btn_Accessory = Bind<CguiToggleButtonCtrl>("Base/Window/DeckSelect/Btn_Accessory");
    std::vector<MemberView> members = BindViews<MemberView>("Base/Window/DeckSelect/Member");
  };

  // The photo-kind sprite of a photo: none for an empty or invalid one.
  static int PhotoKindSprite(const Shared<PhotoPackData>& photo);

  // The clip that leads from one view to another, and the one whose last frame rests in a view.
  static const char* SwitchClip(Mode from, Mode to);
  static ExAnimator::StateName RestingState(Mode mode);
  // Puts one member's animation and the three toggles in the resting state of a view; nothing without either.
  static void InitializeAnimation(Mode mode, const Ref<ExAnimator>& anime, const GUI* charaDeck);

  // Once; nothing when built.
  void Init();
  void SetUserProfile(const Shared<HelperPackData>& hpd);

  Mode CurrentMode() const { return currentMode_; }
  void SetCurrentMode(Mode mode);
  CguiOpenWindowCtrl& Window() const { return *guiData_->window; }
  const GUI& Gui() const { return *guiData_; }

 private:
  // Each answers false, and changes nothing, when its view is shown already.
  bool OnClickCharaButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickPhotoButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickAccessoryButton(CguiToggleButtonCtrl& toggle, int index);
  bool SwitchTo(Mode mode, const CguiToggleButtonCtrl* pressed);
  void ShowMode() const;
  // Only the group of the view shown stays active once a clip has ended.
  void HideOtherGroups(const MemberView& member) const;
  void ShowMember(const MemberView& member, const HelperPackData::HelperCharaSet* set) const;

  std::optional<GUI> guiData_;
  Mode currentMode_ = Mode::DECK_TOP;
};
