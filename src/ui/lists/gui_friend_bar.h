// GuiFriendBar: one row of another player: their character, name, level, comment and last login, and for a row of the
// follow lists the follow state with its two buttons. A row template may leave out the follow buttons and the attribute
// icon; such a row (the co-op panel's clearer) is only a picture of the player.
#pragma once

#include <optional>
#include <string>

#include "data/helper/helper_pack_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/ui/view.h"

class CguiButtonCtrl;
class CguiImageCtrl;
class CguiReplaceSpriteCtrl;
class CguiTextCtrl;
class IconCharaCtrl;

class GuiFriendBar : public Tracked {
 public:
  // What one side of the row offers for the follow state.
  MEMBER_ENUM(FollowButton, HIDDEN, FOLLOW, UNFOLLOW, REMOVE_FOLLOWER);

  // The look of the row for one follow state; an absent mark hides it, and a state of neither flag leaves the buttons
  // as they are.
  struct FollowLook {
    std::optional<std::string> mark;
    std::optional<FollowButton> left;
    std::optional<FollowButton> right;
    bool operator==(const FollowLook&) const = default;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneFriend/GUI/Prefab/Friend_ListBar_Friend", ""}};
    using View::View;

    Ref<CguiButtonCtrl> baseButton = Bind<CguiButtonCtrl>("");
    Ref<CguiButtonCtrl> Btn_Follow_L = BindOptional<CguiButtonCtrl>("BaseImage/Btn_Follow_L");
    Ref<CguiTextCtrl> Follow_L_text = BindOptional<CguiTextCtrl>("BaseImage/Btn_Follow_L/BaseImage/Txt");
    Ref<CguiButtonCtrl> Btn_Follow_R = BindOptional<CguiButtonCtrl>("BaseImage/Btn_Follow_R");
    Ref<CguiTextCtrl> Follow_R_text = BindOptional<CguiTextCtrl>("BaseImage/Btn_Follow_R/BaseImage/Txt");
    Ref<CguiImageCtrl> Mark_Friend = Bind<CguiImageCtrl>("BaseImage/Mark_Friend");
    Ref<CguiTextCtrl> Txt_FriendName = Bind<CguiTextCtrl>("BaseImage/Txt_FriendName");
    Ref<CguiTextCtrl> Num_Rank = Bind<CguiTextCtrl>("BaseImage/Num_Rank");
    Ref<CguiTextCtrl> Txt_LastLogin = Bind<CguiTextCtrl>("BaseImage/Txt_LastLogin");
    Ref<CguiTextCtrl> Txt_Comment = Bind<CguiTextCtrl>("BaseImage/Comment/Txt_Comment");
    Ref<IconCharaCtrl> iconChara = Bind<IconCharaCtrl>("BaseImage/Icon_Chara/Icon_Chara");
    Ref<CguiReplaceSpriteCtrl> Icon_Attribute = BindOptional<CguiReplaceSpriteCtrl>("BaseImage/Icon_Attribute");
  };

  // 1 to 6 stay, anything else is ALL (0).
  static int Index2AttrType(int index);
  // The sprite of the attribute icon's switcher for an attribute slot.
  static int AttrSpriteIndex(int index);
  static FollowLook LookOf(bool isReceiveFollow, bool isSendFollow);
  // The label of a follow button.
  static std::string ButtonText(FollowButton button);
  // "最後登入" and how long ago.
  static std::string LastLoginText(DateTime lastLogin, DateTime now);

  explicit GuiFriendBar(Node& row);

  // A follow list's row. `attr` 0 to 6 shows the character lent for that slot (an empty slot shows the slot's
  // attribute instead), any other value or `dispFavorite` the favourite.
  void Setup(const Shared<HelperPackData>& hpd, int attr, SortFilterDefine::SortType sortType, bool isSendView,
             bool dispFavorite);
  // A row that only shows a player: its button does nothing, and the last login, the follow buttons and the mark are
  // hidden. The caller fills the character icon; the texts are plain, never markup.
  void SetupAsPlayerOnly();
  void ShowPlayer(const std::string& userName, const std::string& comment, int level) const;
  void SetAttrIcon(int index, bool isDisp) const;

  const GUI& Gui() const { return gui_; }
  Node& baseObj() const { return *baseObj_; }
  const Shared<HelperPackData>& helperPackData() const { return helperPackData_; }

 private:
  void ShowIcon(int attr, SortFilterDefine::SortType sortType, bool isSendView, bool dispFavorite) const;
  void ShowFollowState() const;

  Ref<Node> baseObj_;
  GUI gui_;
  Shared<HelperPackData> helperPackData_;
};
