// FollowWindowCtrl: the window of another player: the profile (favourite, level, name, comment) and the seven
// characters lent, one for each attribute slot, in one of three views: the characters, their photos or their
// accessories. The view survives closing, so the next player shows in the view last used.
#pragma once

#include <optional>

#include "core/animation/ex_animator.h"
#include "data/helper/helper_pack_data.h"
#include "engine/base/enums.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/party/chara_deck.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class FollowWindowCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, INVALID, DECK_TOP, PHOTO_TOP, ACCESSORY_TOP);

  using IconChara = CharaDeckGUI::IconChara;
  using CharaDeck = CharaDeckGUI::CharaDeck;

  // The window and the profile; the row of lent characters is the party editor's panel, which Init builds under
  // "Base/Window/DeckSelect".
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneFriend/GUI/Prefab/GUI_Friend_Window_FollowData", ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<IconCharaCtrl> IconCharaCtrl = Bind<::IconCharaCtrl>("Base/Window/Profile/Icon_Chara/Icon_Chara");
    Ref<CguiTextCtrl> Txt_Rank = Bind<CguiTextCtrl>("Base/Window/Profile/Txt_Rank");
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Base/Window/Profile/Txt_Name");
    Ref<CguiTextCtrl> Txt_Comment = Bind<CguiTextCtrl>("Base/Window/Profile/Comment/Txt_Comment");
    Ref<Node> deckSelect = Bind("Base/Window/DeckSelect");
  };

  // One lent character a slot, the first of any attribute.
  static constexpr int kSlots = 7;

  // The photo-kind sprite of a photo: none for an empty or invalid one.
  static int PhotoKindSprite(const Shared<PhotoPackData>& photo);

  // The clip that leads from one view to another, and the one whose last frame rests in a view.
  static const char* SwitchClip(Mode from, Mode to);
  static ExAnimator::StateName RestingState(Mode mode);
  // Puts one member's animation and the three toggles in the resting state of a view; nothing without either.
  static void InitializeAnimation(Mode mode, const Ref<ExAnimator>& anime, const CharaDeck* charaDeck);
  // What a slot shows of a photo in its pocket: the pocket opened and its level, and a bond photo's use on the
  // character, none for an empty slot.
  struct PocketLook {
    bool present = false;
    bool open = false;
    bool isBond = false;
    bool unusableBond = false;
    int level = 0;
    bool operator==(const PocketLook&) const = default;
  };
  static PocketLook PocketLookOf(const Shared<CharaPackData>& chara, const Shared<PhotoPackData>& photo, int pocket);

  // Once; nothing when built.
  void Init();
  void SetUserProfile(const Shared<HelperPackData>& hpd);

  Mode CurrentMode() const { return currentMode_; }
  void SetCurrentMode(Mode mode);
  CguiOpenWindowCtrl& Window() const { return *guiData_->window; }
  const GUI& Gui() const { return *guiData_; }
  const CharaDeck& Deck() const { return *charaDeck_; }

 private:
  // Each answers false, and changes nothing, when its view is shown already.
  bool OnClickCharaButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickPhotoButton(CguiToggleButtonCtrl& toggle, int index);
  bool OnClickAccessoryButton(CguiToggleButtonCtrl& toggle, int index);
  bool SwitchTo(Mode mode, const CguiToggleButtonCtrl* pressed);
  void ShowMode() const;
  // Only the groups of the view shown stay active once a clip has ended.
  void HideOtherGroups(const IconChara& member) const;
  void ShowMember(IconChara& member, const HelperPackData::HelperCharaSet* set) const;

  std::optional<GUI> guiData_;
  std::optional<CharaDeck> charaDeck_;
  Mode currentMode_ = Mode::DECK_TOP;
};
