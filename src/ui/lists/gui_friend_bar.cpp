/*
 * Turns a player's record into one list row: the texts, then the character icon, then the follow
 * state. Setup stores the record before anything else, because ShowIcon and ShowFollowState read
 * it from the member and rely on it being set. SetupAsPlayerOnly needs no record; its caller adds
 * the texts through ShowPlayer.
 */
#include "ui/lists/gui_friend_bar.h"

#include <array>

#include "core/time/time_manager.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

using IconParts::Show;
using SortType = SortFilterDefine::SortType;

int GuiFriendBar::Index2AttrType(int index) { return index >= 1 && index <= 6 ? index : 0; }

int GuiFriendBar::AttrSpriteIndex(int index) {
  // ALL, RED, GREEN, BLUE, PINK, LIME, AQUA.
  constexpr std::array kSprites = {7, 1, 3, 2, 4, 6, 5};
  // Index2AttrType keeps the index inside the table: 2 gives sprite 3, while 9 becomes 0 and gives
  // 7.
  return kSprites.at(Index2AttrType(index));
}

GuiFriendBar::FollowLook GuiFriendBar::LookOf(bool isReceiveFollow, bool isSendFollow) {
  using enum FollowButton;
  // The test for both flags comes first, as either single test would also match that state.
  if (isReceiveFollow && isSendFollow) return {"mark_friend_both", UNFOLLOW, REMOVE_FOLLOWER};
  if (isReceiveFollow) return {"mark_friend_receive", FOLLOW, REMOVE_FOLLOWER};
  if (isSendFollow) return {"mark_friend_send", HIDDEN, UNFOLLOW};
  return {};
}

std::string GuiFriendBar::ButtonText(FollowButton button) {
  switch (button) {
    case FollowButton::FOLLOW:
      return "追隨";
    case FollowButton::UNFOLLOW:
      return "解除追隨";
    case FollowButton::REMOVE_FOLLOWER:
      return "解除追隨者";
    case FollowButton::HIDDEN:
      break;
  }
  return "";
}

std::string GuiFriendBar::LastLoginText(DateTime lastLogin, DateTime now) {
  return "最後登入" + TimeManager::MakeTimeSpanText(lastLogin, now) + "前";
}

GuiFriendBar::GuiFriendBar(Node& row) : baseObj_(row), gui_(row) {}

void GuiFriendBar::Setup(const Shared<HelperPackData>& hpd, int attr, SortType sortType, bool isSendView,
                         bool dispFavorite) {
  helperPackData_ = hpd;
  // A null record is stored all the same, and the row keeps its last look.
  if (!hpd) return;
  ShowPlayer(hpd->userName, hpd->comment, hpd->level);
  IconParts::SetText(gui_.Txt_LastLogin, LastLoginText(hpd->lastLoginTime, TimeManager::Now()));
  ShowIcon(attr, sortType, isSendView, dispFavorite);
  ShowFollowState();
}

void GuiFriendBar::SetupAsPlayerOnly() {
  // Setup does not make the button respond again, so a row turned into a picture stays one.
  gui_.baseButton->GetButton().interactable = false;
  Show(gui_.Txt_LastLogin, false);
  Show(gui_.Btn_Follow_L, false);
  Show(gui_.Btn_Follow_R, false);
  Show(gui_.Mark_Friend, false);
}

void GuiFriendBar::ShowPlayer(const std::string& userName, const std::string& comment, int level) const {
  IconParts::SetText(gui_.Txt_FriendName, ui::EscapeMarkup(userName));
  IconParts::SetText(gui_.Txt_Comment, ui::EscapeMarkup(comment));
  gui_.Num_Rank->ReplaceTextByDefault("Param01", std::to_string(level));
}

void GuiFriendBar::ShowIcon(int attr, SortType sortType, bool isSendView, bool dispFavorite) const {
  IconCharaCtrl& icon = *gui_.iconChara;
  const HelperPackData& hpd = *helperPackData_;
  const bool bySlot = !dispFavorite && attr >= 0 && attr < HelperPackData::HELP_ARRAY_SIZE;
  if (!bySlot) {
    icon.SetupHelper(helperPackData_, sortType, false, nullptr, false);
    SetAttrIcon(attr, false);
    return;
  }
  // A follow list's record may lend fewer slots than there are attributes; the rest are empty.
  const auto* set = HasIndex(hpd.HelperCharaSetList, attr) ? &hpd.HelperCharaSetList.at(attr) : nullptr;
  // A missing slot and a slot that lends nobody both end as a null character, and the attribute
  // icon then stands in. A character that is not null also proves that `set` is not null, which
  // the accessory mark below depends on.
  const Shared<CharaPackData> chara = set ? set->helpChara : nullptr;
  icon.SetupHelper(chara, helperPackData_, sortType, false, nullptr, isSendView);
  if (chara) icon.DispMarkAccessory(set->equipAccessory);
  SetAttrIcon(attr, !chara);
}

void GuiFriendBar::ShowFollowState() const {
  // A template with just one of the two buttons is treated as having none, and its mark is hidden.
  if (!gui_.Btn_Follow_L || !gui_.Btn_Follow_R) {
    Show(gui_.Mark_Friend, false);
    return;
  }
  const FollowLook look = LookOf(helperPackData_->isReceiveFollow, helperPackData_->isSendFollow);
  Show(gui_.Mark_Friend, look.mark.has_value());
  if (look.mark) gui_.Mark_Friend->SetImageByName(*look.mark);
  const auto showButton = [](const Ref<CguiButtonCtrl>& button, const Ref<CguiTextCtrl>& label,
                             std::optional<FollowButton> kind) {
    // An absent kind differs from HIDDEN: it leaves button and label untouched, while HIDDEN hides
    // the button and keeps its old label.
    if (!kind) return;
    Show(button, *kind != FollowButton::HIDDEN);
    if (*kind != FollowButton::HIDDEN) IconParts::SetText(label, ButtonText(*kind));
  };
  showButton(gui_.Btn_Follow_L, gui_.Follow_L_text, look.left);
  showButton(gui_.Btn_Follow_R, gui_.Follow_R_text, look.right);
}

void GuiFriendBar::SetAttrIcon(int index, bool isDisp) const {
  if (!gui_.Icon_Attribute) return;
  Show(gui_.Icon_Attribute, isDisp);
  // The sprite is switched even when the icon has just been hidden.
  gui_.Icon_Attribute->Replace(AttrSpriteIndex(index));
}
